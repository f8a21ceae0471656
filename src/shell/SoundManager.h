#pragma once
// Short sound effects through one audio source, with the "Sound" mute switch (1 = on, default).
// A muted source keeps playing silently.
#include <string>

#include "shell/AudioSwitch.h"

namespace Quillmoor::Zarvok {

class SoundManager : public SwitchedPlayer<SoundManager> {
public:
    // Scene data: the clips (resource paths).
    std::string btnFX;
    std::string unswapFx;
    std::string mergeFx;
    std::string unlockFx;
    std::string levelUpFx;
    std::string coinGetFx;
    std::string coinSpendFx;
    std::string openBoxFx;
    std::string moveFx;

    void Awake() override;  // the stored switch, and the spend sound of every spend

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

    // The button sound, for the many buttons that play it; nothing while no player is in the scene.
    static void ButtonClick() {
        if (instance != nullptr) instance->PlayButtonSound();
    }

    static constexpr const char* kPreferenceKey = "Sound";
};

}  // namespace Quillmoor::Zarvok
