#pragma once
// Short sound effects through one audio source, with the "Sound" mute switch (1 = on, default).
// A muted source keeps playing silently.
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class AudioSource;
}

namespace Quillmoor::Zarvok {

class SoundManager : public engine::SingleInstance<SoundManager> {
public:
    // Scene data: the effect source and the clips (resource paths).
    engine::AudioSource* audioSource = nullptr;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("audioSource", audioSource);
    }
    std::string btnFX;
    std::string unswapFx;
    std::string mergeFx;
    std::string unlockFx;
    std::string levelUpFx;
    std::string coinGetFx;
    std::string coinSpendFx;
    std::string openBoxFx;
    std::string moveFx;
    bool IsMuted = false;

    void Awake() override;  // also applies the stored switch

    // Plays a once; stops the source first when it has a clip of its own.
    void playFX(const std::string& a);
    // Plays a once without stopping anything.
    void playFXSub(const std::string& a);

    void PlayButtonSound() { playFX(btnFX); }
    void PlayUnswapSound() { playFX(unswapFx); }
    void PlayMergeSound() { playFX(mergeFx); }
    void PlayUnlockSound() { playFX(unlockFx); }
    void PlayLevelUpSound() { playFX(levelUpFx); }
    void PlayGetCoinSound() { playFX(coinGetFx); }
    void PlayCoinSpendSound() { playFX(coinSpendFx); }
    void PlayOpenBoxSound() { playFX(openBoxFx); }
    void PlayMoveSound() { playFX(moveFx); }

    void Mute();
    void UnMute();

    // The button sound, for the many buttons that play it; nothing while no player is in the scene.
    static void ButtonClick() {
        if (instance != nullptr) instance->PlayButtonSound();
    }

    static constexpr const char* kPreferenceKey = "Sound";
};

}  // namespace Quillmoor::Zarvok
