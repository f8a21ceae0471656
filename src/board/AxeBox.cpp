/*
 * Takes a box from its set-up on a mat to the axe that replaces it. SetUpBox records the mat and
 * the axe index, StartAutoOpen runs a chain of scale tweens on the picture, and the end of that
 * chain calls Open, which spawns the axe, parks the box and saves.
 */
#include "board/AxeBox.h"

#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "shell/SoundManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

// Index 37 gives band 3; 50 and above stay in band 4, and a negative index falls back to 0.
int AxeBox::PictureBand(int axeIndex) {
    if (axeIndex < 0) return 0;
    return axeIndex < 50 ? axeIndex / 10 : 4;
}

void AxeBox::SetUpBox(int index, AxeMat* mat) {
    if (spriteRenderer && !box.empty()) {
        const std::size_t band = static_cast<std::size_t>(PictureBand(index));
        // A short picture list is tolerated: with three pictures, band 4 shows the last one, index
        // 2.
        spriteRenderer->sprite = box[band < box.size() ? band : box.size() - 1];
    }
    if (spriteRenderer && mat) spriteRenderer->sortingOrder = mat->matID + 1;
    usingMat = mat;
    axeIndex = index;
}

void AxeBox::OnEnable() { StopAnimations(); }

void AxeBox::OnDisable() { StopAnimations(); }

void AxeBox::OnCloned(const engine::CloneMap& map) {
    map.Remap(spriteRenderer);
    usingMat = nullptr;
}

// Both objects are covered because the shake runs on the picture's object, or on the box itself
// when it has no picture.
void AxeBox::StopAnimations() {
    tween::Kill(gameObject());
    if (spriteRenderer) tween::Kill(spriteRenderer->gameObject());
}

// Killing the running chain first means a repeated call restarts the shake instead of leaving two
// chains that would each call Open. Four steps last t and the fifth 0.1 s: a draw of 7 gives t =
// 0.12 s, so 0.58 s in total.
void AxeBox::StartAutoOpen() {
    StopAnimations();
    engine::Random* random = scene().services().random;
    const float t = static_cast<float>(random ? random->Range(0, 10) : 0) / 100.0f + 0.05f;
    if (opened) return;
    // Shake the picture (the box itself when it has none), then turn into the axe.
    engine::GameObject& picture = spriteRenderer ? spriteRenderer->gameObject() : gameObject();
    tween::ScaleTo(picture, {0.8f, 0.8f, 1}, t)
        .Then([&picture, t] {
            return &tween::ScaleTo(picture, {1.2f, 1.2f, 1}, t);
        })
        .Then([&picture, t] {
            return &tween::ScaleTo(picture, {1, 1, 1}, t);
        })
        .Then([&picture, t] {
            return &tween::ScaleTo(picture, {1.2f, 1.2f, 1}, t);
        })
        .Then([&picture] {
            return &tween::ScaleTo(picture, {1, 1, 1}, 0.1f);
        })
        .OnComplete([this] { Open(); });
}

void AxeBox::Open() {
    opened = true;
    scene().log().Debug("Recover-1");
    if (!gameObject().activeInHierarchy()) return;
    GameObjectManager& pools = GameObjectManager::Get();
    pools.ShowOpenBoxEffect(gameObject().position());
    if (Axe* axe = pools.SpawnANewAxe(axeIndex, usingMat, false)) axe->SetOrder();
    SoundManager& sound = SoundManager::Get();
    sound.playFX(sound.openBoxFx);
    // The new axe was added behind the box, and AxeMat looks at its first child, so the box is
    // parked before the signal and the save read the board.
    Recover::Get().SetInPool(&gameObject());
    AxeMatsManager::Get().earningChanged.Raise();
    GameDataManager::Get().SaveAxeAndBoxData();
}

}  // namespace Quillmoor::Zarvok
