/*
 * Runs the settings window: each switch handler reads the stored value, inverts it, applies it and
 * then repaints its button. Sound and music pass the new state to their player, which stores it,
 * while the reminder switch stores its own through StoreSwitch. No field here remembers a switch,
 * so the preferences decide what the next tap does. Start paints the pictures once, and after that
 * each handler keeps its own up to date.
 */
#include "shell/SettingManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/services/LocalNotifications.h"
#include "shell/BrowserLink.h"
#include "shell/MusicManager.h"
#include "shell/Popups.h"
#include "shell/RateUsManger.h"
#include "shell/SoundManager.h"
#include "shell/TransManager.h"
#include "shell/UmpManager.h"
#include "state/StoreCommit.h"

namespace Quillmoor::Plus {

using Zarvok::MusicManager;
using Zarvok::SoundManager;

namespace {

// The scene may leave a button's image unset; the switch then still works, just without a picture.
void SetPicture(engine::Image* image, const std::string& picture) {
    if (image != nullptr) image->sprite = picture;
}

// The player owns its switch: it stores it as it mutes.
template <class Player>
void Switch(Player& player, bool on) {
    if (on)
        player.UnMute();
    else
        player.Mute();
}

}  // namespace

bool SettingManager::IsOn(const char* key) const {
    // Reads straight through the scene's preferences service, which must therefore be in place
    // before Start runs.
    return scene().services().prefs->GetInt(key, 1) == 1;
}

void SettingManager::StoreSwitch(const char* key, bool on) {
    scene().services().prefs->SetInt(key, on ? 1 : 0);
    // The commit follows SetInt so that it covers the value just set.
    Zarvok::CommitStore(*scene().services().prefs);
}

void SettingManager::Start() {
    SetPicture(soundBtn, IsOn(kSoundKey) ? soundon : soundoff);
    SetPicture(musicBtn, IsOn(kMusicKey) ? musicon : musicoff);
    SetPicture(noticeBtn, IsOn(kNoticeKey) ? noticeon : noticeoff);
}

void SettingManager::UIShow() {
    if (UIObj == nullptr) return;
    // Read afresh at each opening and settled before the window opens, so the privacy button
    // already matches the current consent state when the motion starts.
    if (UmpManager::Get().privacyOptionsOffered)
        ShowUmpBtn();
    else
        HideUmpBtn();
    SoundManager::ButtonClick();
    Zarvok::OpenWindow(UIObj);
}

void SettingManager::UIHide() {
    SoundManager::ButtonClick();
    Zarvok::CloseWindow(UIObj);
}

// The click comes after the change, so switching effects off is already silent.
void SettingManager::BtnSound() {
    // The new state must be worked out before Switch, because the player stores its switch there
    // and a later read would invert the result. With 1 stored, on is false: the player is muted
    // and soundoff is shown.
    const bool on = !IsOn(kSoundKey);
    Switch(SoundManager::Get(), on);
    SetPicture(soundBtn, on ? soundon : soundoff);
    SoundManager::ButtonClick();
}

void SettingManager::BtnMusic() {
    const bool on = !IsOn(kMusicKey);
    Switch(MusicManager::Get(), on);
    SetPicture(musicBtn, on ? musicon : musicoff);
    SoundManager::ButtonClick();
}

// Switching reminders on schedules nothing: they are scheduled when the game leaves the screen.
// It is the one moment the service may ask the player's leave to show them.
void SettingManager::BtnNotice() {
    const bool on = !IsOn(kNoticeKey);
    // Stored before the service is looked at, so the choice is kept even where there are no
    // notifications.
    StoreSwitch(kNoticeKey, on);
    if (notifications != nullptr) {
        if (on)
            notifications->AskPermission();
        else
            notifications->CancelAll();
    }
    SetPicture(noticeBtn, on ? noticeon : noticeoff);
}

void SettingManager::OpenAddress(const std::string& url) { OpenInBrowser(scene(), url); }

void SettingManager::HomePage() { OpenAddress(links.HomePage); }
void SettingManager::Facebook() { OpenAddress(links.Facebook); }
void SettingManager::Twitter() { OpenAddress(links.Twitter); }
void SettingManager::Tiktok() { OpenAddress(links.Tiktok); }

void SettingManager::OpenRate() {
    UIHide();
    RateUsManger::Get().RateUIShow();
}

void SettingManager::OpenTrans() {
    // UIHide already plays the button click and TransManager::UIShow plays none, so one tap sounds
    // once.
    UIHide();
    TransManager::Get().UIShow();
}

void SettingManager::OpenUmp() {
    // This path leaves the settings window open, so it plays the click itself instead of getting
    // it from UIHide.
    SoundManager::ButtonClick();
    UmpManager::Get().ShowPrivacyOptions();
}

void SettingManager::ShowUmpBtn() {
    if (BtnUmp != nullptr) BtnUmp->SetActive(true);
}

void SettingManager::HideUmpBtn() {
    if (BtnUmp != nullptr) BtnUmp->SetActive(false);
}

}  // namespace Quillmoor::Plus
