/*
 * Plays bursts of reward icons. CreateItem and CreateItemFrom pick an origin, Burst picks the
 * destination by item type, and one SpwanFlyAni routine per icon scatters it, sends it to the
 * counter and hands it back to the pool. The routines share start, end and SpawnType and read them
 * after their waits, so they use whatever values those fields hold at that moment.
 */
#include "screens/FlyAniManager.h"

#include "board/AxeMatsManager.h"
#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "screens/BounsManager.h"
#include "screens/MainUIManager.h"
#include "screens/SpeedUpManager.h"
#include "screens/UiBoardPoint.h"
#include "shell/SoundManager.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

namespace {

// Where an icon meets a marker on the board: a HUD marker where it shows on the screen, any other
// object at its world position.
engine::Vec2 BoardPoint(const engine::GameObject* marker) {
    // A marker that is not set gives the default point, which lets the optional window counters
    // stay empty.
    if (!marker) return {};
    const engine::Vec3 at =
        marker->GetComponent<engine::RectTransform>() ? BoardPointOf(*marker) : marker->position();
    return {at.x, at.y};
}

bool WindowOpen(const engine::GameObject* window) { return window && window->activeInHierarchy(); }

void PlayCoinSound() { SoundManager::Get().PlayGetCoinSound(); }

}  // namespace

void FlyAniManager::Awake() {
    AxeMatsManager::Get().axeSold.Subscribe(*this, [this] { CreateItem(kSellCoin, kSellBurst); });
}

void FlyAniManager::CreateItem(int itemType, int aniCount) {
    Burst(itemType, aniCount, BoardPoint(startPos));
}

void FlyAniManager::CreateItemFrom(int itemType, int aniCount, const engine::GameObject& from) {
    Burst(itemType, aniCount, BoardPoint(&from));
}

void FlyAniManager::Burst(int itemType, int aniCount, engine::Vec2 from) {
    start = from;
    SpawnType = itemType;
    count = aniCount;
    switch (itemType) {
        case 0: {
            const BounsManager& bonus = BounsManager::Get();
            // BounsManager sets isHide before it asks for the collect burst, so those coins fly to
            // the HUD counter and not to the one in the closing window.
            const bool toOffer = !bonus.isHide && WindowOpen(bonus.UIObj);
            end = BoardPoint(toOffer ? coinBounsUIPos : coinPos);
            break;
        }
        case 1: {
            const SpeedUpManager& speed = SpeedUpManager::Get();
            end = BoardPoint(WindowOpen(speed.UIObj) ? speedUIPos : speedPos);
            break;
        }
        case 2:
            end = BoardPoint(gemPos);
            break;
        case 3:
            end = BoardPoint(starPos);
            break;
        case 4:
            // A sale has no picture of its own and borrows the coin's. It starts at the delete
            // button, whatever origin was passed in, and goes to the HUD even while the bonus
            // window is open.
            SpawnType = 0;
            start = BoardPoint(MainUIManager::Get().DeleteBtn);
            end = BoardPoint(coinPos);
            break;
        default:
            break;  // the destination of the burst before
    }
    for (int i = 0; i < count; ++i) StartCoroutine(SpwanFlyAni());
    PlayCoinSound();
}

engine::GameObject* FlyAniManager::GetAniObj() {
    engine::GameObject* pool = Recover::Get().FlyAniPool;
    engine::GameObject* icon = pool ? pool->GetChild(0) : nullptr;
    if (!icon && flyAniPrefab) icon = &scene().Instantiate(*flyAniPrefab);
    if (!icon) {
        scene().log().Error("FlyAniManager: no icon template");
        return nullptr;
    }
    icon->SetName(flyAniPrefab ? flyAniPrefab->name() : icon->name());
    icon->SetLocalScale({1, 1, 1});
    icon->SetPosition({0, 0, 0});
    icon->SetActive(true);
    return icon;
}

// The child's position is the item type, so the prefab's children must stay in type order. A type
// without a child shows no picture.
void FlyAniManager::ShowPicture(engine::GameObject& icon, int type) const {
    for (std::size_t i = 0; i < icon.childCount(); ++i)
        icon.GetChild(i)->SetActive(static_cast<int>(i) == type);
}

engine::Routine FlyAniManager::SpwanFlyAni() {
    engine::Random* random = scene().services().random;
    const float delay = random ? random->Range(0.0f, 0.15f) : 0.0f;
    co_await engine::WaitForSeconds{delay};

    engine::GameObject* icon = GetAniObj();
    if (!icon) co_return;
    // GetAniObj leaves a reused icon in the pool as its first child. Moving it out here, before
    // the next wait, keeps another routine from picking the same one.
    icon->SetParent(&gameObject(), false);
    icon->SetPosition({start.x, start.y, 0});
    icon->SetLocalScale({1, 1, 1});
    ShowPicture(*icon, SpawnType);

    engine::Vec2 scatter{};
    if (random) {
        // Draws again until the point lies in the unit circle, so icons scatter in a disc rather
        // than a square: (0.6, 0.6) gives 0.72 and is kept, (0.8, 0.8) gives 1.28 and is drawn
        // again.
        do scatter = {random->Range(-1.0f, 1.0f), random->Range(-1.0f, 1.0f)};
        while (scatter.x * scatter.x + scatter.y * scatter.y > 1);
    }
    tween::MoveTo(*icon, {start.x + scatter.x, start.y + scatter.y, 0}, 0.2f);
    // Waiting the delay a second time doubles the spread of the departures: an icon with delay 0
    // leaves at 0.4 seconds, one with 0.15 at 0.7. The wait also outlasts the 0.2 second scatter
    // move.
    co_await engine::WaitForSeconds{delay + 0.4f};

    tween::MoveTo(*icon, {end.x, end.y, 0}, 0.2f).OnComplete([icon] {
        PlayCoinSound();
        Recover::Get().SetFlyAniInPool(icon);
    });
    co_await engine::WaitForSeconds{0.25f};
}

}  // namespace Quillmoor::Zarvok
