#pragma once
// Flying reward icons: a burst of icons that scatter around an origin and fly to the counter they
// feed. Purely visual; the caller credits the reward. Icons are reused through FlyAniPool.
#include "platform/engine/Routine.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class FlyAniManager : public engine::SingleInstance<FlyAniManager> {
public:
    void Awake() override;  // coins fly for every axe sold
    engine::Vec2 start{};   // origin and destination of the current burst
    engine::Vec2 end{};
    int count = 0;                               // icons in the current burst
    engine::GameObject* flyAniPrefab = nullptr;  // one child picture per item type, in type order
    engine::GameObject* startPos = nullptr;      // default origin
    engine::GameObject* coinPos = nullptr;       // destinations
    engine::GameObject* coinBounsUIPos = nullptr;
    engine::GameObject* speedPos = nullptr;
    engine::GameObject* speedUIPos = nullptr;
    engine::GameObject* gemPos = nullptr;
    engine::GameObject* starPos = nullptr;
    // Not required: coinBounsUIPos and speedUIPos, the counters inside the bonus and boost
    // windows, used only while those windows are open.
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("flyAniPrefab", flyAniPrefab);
        refs.Require("startPos", startPos);
        refs.Require("coinPos", coinPos);
        refs.Require("speedPos", speedPos);
        refs.Require("gemPos", gemPos);
        refs.Require("starPos", starPos);
    }
    int SpawnType = 0;  // item type of the current burst

    // Item types: 0 coin, 1 speed boost, 2 ruby, 3 star, 4 coin from the sell button.
    void CreateItem(int itemType, int aniCount);
    static constexpr int kSellCoin = 4;
    static constexpr int kSellBurst = 5;  // icons of the burst of a sale
    // The same burst from `from` (a picture of the reward) instead of the usual start.
    void CreateItemFrom(int itemType, int aniCount, const engine::GameObject& from);
    engine::GameObject* GetAniObj();

private:
    void Burst(int itemType, int aniCount, engine::Vec2 from);
    engine::Routine SpwanFlyAni();
    void ShowPicture(engine::GameObject& icon, int type) const;
};

}  // namespace Quillmoor::Zarvok
