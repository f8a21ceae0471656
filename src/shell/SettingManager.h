#pragma once
// The settings window, opened from the HUD: three switches (sound effects, music, reminders) that
// act at once and are stored at once ("Sound", "Music", "Notice": 1 on, anything else off, 1 when
// absent), the maker's home page and social pages, and the ways on to the rate window, the
// language window and the consent form.
#include <string>

#include "platform/engine/SingleInstance.h"
#include "shell/GameSettings.h"

namespace engine {
class GameObject;
class Image;
class LocalNotifications;
}  // namespace engine

namespace Quillmoor::Plus {

class SettingManager : public engine::SingleInstance<SettingManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;   // the window, with its WindowAnimeManager
    engine::GameObject* BtnUmp = nullptr;  // privacy options; shown while consent is required
    engine::Image* soundBtn = nullptr;
    engine::Image* musicBtn = nullptr;
    engine::Image* noticeBtn = nullptr;
    std::string soundon, soundoff, musicon, musicoff, noticeon, noticeoff;
    GameSettings::Links links;  // from the settings file
    // Where switching reminders off cancels the scheduled ones.
    engine::LocalNotifications* notifications = nullptr;

    void Start() override;  // the switch pictures from the store

    // Shows the window with the button click and the common window motion; the privacy options
    // are offered while the consent step offers them.
    void UIShow();
    // The button click, then the closing motion (which switches the window off).
    void UIHide();

    void BtnSound();
    void BtnMusic();
    void BtnNotice();

    void HomePage();
    void Facebook();
    void Twitter();
    void Tiktok();

    void OpenRate();
    void OpenTrans();
    // The privacy options: the consent form again, so an answer given can be changed.
    void OpenUmp();
    // The consent step shows the privacy options while consent is required.
    void ShowUmpBtn();
    void HideUmpBtn();
    void invite() {}

    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kNoticeKey = "Notice";

private:
    bool IsOn(const char* key) const;
    void StoreSwitch(const char* key, bool on);
    void OpenAddress(const std::string& url);
};

}  // namespace Quillmoor::Plus
