/*
 * Plays a short popup each time its pooled object is enabled. OnEnable starts the motion from a
 * clean state, and its last step hands the object to Recover, so whoever shows one need not take
 * it back.
 */
#include "board/AddCoinsAni.h"

#include <string>

#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

void AddCoinsAni::SetNum(double num) {
    if (coinsText) coinsText->SetText("+" + ShortNumberText(FormatF0(num)));
}

void AddCoinsAni::SetInPool() { Recover::Get().SetInPool(&gameObject()); }

void AddCoinsAni::OnEnable() {
    if (!AnimeObj) return;
    engine::GameObject& anime = *AnimeObj;
    tween::Kill(anime);
    anime.SetLocalScale({0, 0, 0});
    anime.SetLocalPosition({0, 0, 0});
    tween::LocalMoveY(anime, 75, 0.15f);
    // Growing for 0.1 s, a delay of 0.1 s and settling for 0.05 s make up the 0.25 s; the rise of
    // 0.15 s is over by then.
    tween::ScaleTo(anime, {1.25f, 1.25f, 0}, 0.1f)
        .Then([&anime] {
            return &tween::ScaleTo(anime, {1, 1, 0}, 0.05f).Delay(0.1f);
        })
        .OnComplete([this] { SetInPool(); });
}

void AddCoinsAni::OnDisable() {
    if (!AnimeObj) return;
    tween::Kill(*AnimeObj);
    AnimeObj->SetLocalScale({1, 1, 1});
}

void AddCoinsAni::OnCloned(const engine::CloneMap& map) {
    map.Remap(AnimeObj);
    map.Remap(coinsText);
}

}  // namespace Quillmoor::Zarvok
