/*
 * Plays a timed clip and reports through a callback whether it was watched to the end. PlayClip
 * stores the callback, opens the window and swaps the music; Update counts the time down, and both
 * running out and closing early go through Finish, which undoes the setup and then reports. The
 * stored callback doubles as the "playing" flag, so PlayClip needs a non-empty one.
 */
#include "screens/HouseVideo.h"

#include <algorithm>
#include <cmath>

#include "board/GameObjectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "shell/MusicManager.h"
#include "shell/Popups.h"
#include "shell/TextKeys.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Plus {

namespace {

namespace tween = engine::tween;
using Zarvok::ConfigManager;
using Zarvok::GameDataManager;
using Zarvok::GameObjectManager;

constexpr float kPopSeconds = 0.35f;
// With three pictures the last starts at 0.5 s and is full size at 0.85 s.
constexpr float kPopStagger = 0.25f;

engine::AudioSource* MainMusic() { return Zarvok::MusicManager::Get().audioSource; }

}  // namespace

void HouseVideo::RequiredReferences(engine::References& refs) const {
    refs.Require("UIObj", UIObj);
    refs.Require("countdownTxt", countdownTxt);
    refs.Require("tipTxt", tipTxt);
    refs.RequireEach("showcase", showcase);
}

void HouseVideo::PlayClip(double seconds, std::function<void(bool watched)> ended) {
    // This must come before the new state is stored: the old callback gets its false, and the main
    // music gets its own mute state back before that state is read again below.
    if (playing()) Finish(false);  // one clip at a time
    ended_ = std::move(ended);
    secondsLeft_ = seconds;
    ++clips_;
    SetCountdown();
    if (!tipKeys.empty())
        tipTxt->SetText(
            LocalizedString(tipKeys[static_cast<std::size_t>(clips_ - 1) % tipKeys.size()]));
    Zarvok::OpenWindow(UIObj);
    ShowAxes();
    if (engine::AudioSource* main = MainMusic()) {
        musicWasMuted_ = main->mute();
        main->SetMute(true);
    }
    if (music) {
        music->SetMute(musicWasMuted_);  // the player's music switch holds for the clip too
        music->Play();
    }
}

// The axes the player has not reached yet, up to the last of the table: something to play for.
void HouseVideo::ShowAxes() {
    const ConfigManager& config = ConfigManager::Get();
    const GameObjectManager& pools = GameObjectManager::Get();
    const int levels = static_cast<int>(config.axeDataList.size());
    const int reached = GameDataManager::Get().lastUnlock;
    // Keeps the row of pictures inside the table. With 40 axes, 3 pictures and 39 reached, first
    // is 37 and entries 37 to 39 are shown. A table shorter than the row starts at 0, and the
    // surplus pictures keep their sprite.
    const int first = std::max(0, std::min(reached, levels - static_cast<int>(showcase.size())));
    for (std::size_t i = 0; i < showcase.size(); ++i) {
        engine::Image& picture = *showcase[i];
        const int index = first + static_cast<int>(i);
        if (index < levels)
            picture.sprite =
                pools.GetSprite(config.axeDataList[static_cast<std::size_t>(index)].AxeImg);
        engine::GameObject& axe = picture.gameObject();
        tween::Kill(axe);
        axe.SetLocalScale({0, 0, 1});
        tween::ScaleTo(axe, {1, 1, 1}, kPopSeconds).Delay(kPopStagger * static_cast<float>(i));
    }
}

void HouseVideo::Update() {
    if (!playing()) return;
    secondsLeft_ -= scene().time().deltaTime();
    if (secondsLeft_ <= 0) {
        secondsLeft_ = 0;
        Finish(true);
        return;
    }
    SetCountdown();
}

void HouseVideo::SetCountdown() {
    // Rounding up keeps a started second on display: 4.2 s left reads 5, and 0.1 s still reads 1.
    countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
}

void HouseVideo::CloseClip() {
    if (playing()) Finish(false);
}

void HouseVideo::Finish(bool watched) {
    Zarvok::CloseWindow(UIObj);
    if (music) music->Stop();
    if (engine::AudioSource* main = MainMusic()) main->SetMute(musicWasMuted_);
    // The callback is moved out and ended_ cleared before the call, so playing() is already false
    // inside it and it may start another clip without this one being finished twice.
    const auto ended = std::move(ended_);
    ended_ = nullptr;
    if (ended) ended(watched);
}

}  // namespace Quillmoor::Plus
