#pragma once
// The player-info window: level, highest axe reached, earning speed, all coins ever earned and
// whether a speed boost runs.
#include "platform/engine/SingleInstance.h"
#include "platform/text/LanguageListener.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quillmoor::Zarvok {

class PlayerInfo : public engine::SingleInstance<PlayerInfo> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;  // window root, with its WindowAnimeManager
    engine::Image* unlockedAxe = nullptr;
    engine::Text* levelTxt = nullptr;
    engine::Text* earningPerSecondTxt = nullptr;
    engine::Text* totalEarningTxt = nullptr;
    engine::GameObject* x2 = nullptr;  // boost badge

    void Start() override;  // follows every change of language from now on
    void UIShow();
    void UpdateInfo();
    void UIHide();

private:
    void ShowLevel();
    engine::LanguageListener languageChanged_;
};

}  // namespace Quillmoor::Zarvok
