/*
 * Runs one axe on the merge board: it pulses and pays coins in an endless tween cycle, and answers
 * a release by going home, moving to a free mat, swapping, merging or being sold. A drag stops the
 * cycle, Release picks the outcome, and the paths that leave the axe in play start the cycle
 * again. A merge hides the dragged axe while two halves play, then FinishMerge spawns the result
 * and parks the axe. Axes are pooled, so OnEnable and OnDisable both undo what a merge changed.
 */
#include "board/Axe.h"

#include <optional>

#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "board/GameObjectManager.h"
#include "board/HandShadowManager.h"
#include "board/HomeController.h"
#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"
#include "state/EconomyRules.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace tween = engine::tween;

namespace {

constexpr engine::Vec3 kRestScale{0.8f, 0.8f, 0};
constexpr float kHalfScale = 0.7f;

// A window open over the board.
bool BoardBlocked() { return Popups::Get().AnyOpen(); }

AxeMatsManager& Board() { return AxeMatsManager::Get(); }

void ResetEarningSpeedText() { Board().earningChanged.Raise(); }

// A price makes the offer; nullopt withdraws it.
void OfferSale(std::optional<double> price) { Board().sellOffer.Raise(price); }

SoundManager& Sound() { return SoundManager::Get(); }

void Park(engine::GameObject& object) { Recover::Get().SetInPool(&object); }

void SaveBoard() {
    GameDataManager::Get().SaveAxeAndBoxData();
    GameDataManager::Get().SaveData();
}

int LevelCount() { return static_cast<int>(ConfigManager::Get().axeDataList.size()); }

}  // namespace

// Levels 1 to 4 take the first colour, 5 to 9 the second, then each ten levels one more: 23 gives
// 23 / 10 + 1 = 3. From 50 on it is the last colour, and a short list caps the band, so level 45
// with 4 colours gives 3, not 5. An empty list gives -1, which callers test before indexing.
int Axe::LightColorBand(int level, int colourCount) {
    if (colourCount <= 0) return -1;
    int band = colourCount - 1;
    if (level <= 4)
        band = 0;
    else if (level <= 49)
        band = level / 10 + 1;
    return band < colourCount ? band : colourCount - 1;
}

engine::SpriteRenderer* Axe::Picture() const {
    return gameObject().GetComponent<engine::SpriteRenderer>();
}

engine::BoxCollider2D* Axe::Collider() const {
    return gameObject().GetComponent<engine::BoxCollider2D>();
}

engine::ParticleSystem* Axe::BoostParticles() const {
    return SpeedUpPS ? SpeedUpPS->GetComponent<engine::ParticleSystem>() : nullptr;
}

// --- life cycle -------------------------------------------------------------------------------

void Axe::OnEnable() {
    // A reused axe that kept this flag from its last merge would ignore every drag and release.
    merging_ = false;
    SetLightColor();
    SetPS(GameDataManager::Get().IsSpeedX2());
    AxePlayAni();
    if (auto* collider = Collider()) collider->SetEnabled(true);
    gameObject().SetLocalScale({1, 1, 1});
    ResetHalves();
}

void Axe::OnDisable() {
    merging_ = false;
    SetPS(false);
    StopAnimations();
    if (auto* picture = Picture()) picture->SetEnabled(true);
    if (auto* collider = Collider()) collider->SetEnabled(true);
    ResetHalves();
}

void Axe::OnCloned(const engine::CloneMap& map) {
    map.Remap(axe01);
    map.Remap(axe02);
    map.Remap(lightImg);
    map.Remap(SpeedUpPS);
    // A clone stands on no mat yet; the source's pointers would tie it to a mat that another axe
    // uses.
    usingMat = nearMat = nullptr;
}

void Axe::StopAnimations() {
    tween::Kill(gameObject());
    for (engine::GameObject* half : {axe01, axe02})
        if (half) tween::Kill(*half);
}

void Axe::ResetHalves() {
    for (engine::GameObject* half : {axe01, axe02}) {
        if (!half) continue;
        half->SetLocalPosition({0, 0, 0});
        half->SetLocalScale({kHalfScale, kHalfScale, 1});
        half->SetActive(false);
    }
}

// --- earning cycle ----------------------------------------------------------------------------

void Axe::AxePlayAni() {
    // Ends a cycle still under way, since two at once would pay twice.
    tween::Kill(gameObject());
    if (auto* picture = Picture()) picture->SetEnabled(true);
    engine::GameObject& self = gameObject();
    // One round is 0.5 s of delay, then 0.01, 0.1 and 0.1 s of scaling, so a payout comes about
    // every 0.71 s. The last step calls this method again instead of looping, so killing the
    // object's tweens also stops the earning.
    tween::ScaleTo(self, kRestScale, 0.01f)
        .Delay(0.5f)
        .Then([&self] {
            return &tween::ScaleTo(self, {0.85f, 0.85f, 0}, 0.1f);
        })
        .Then([&self] { return &tween::ScaleTo(self, kRestScale, 0.1f); })
        .OnComplete([this] {
            AxePlayAni();
            GetCoins();
        });
}

void Axe::AxeShowAni() {
    tween::Kill(gameObject());
    ResetEarningSpeedText();
    engine::GameObject& self = gameObject();
    // Shrinks, overshoots to 0.9 and settles at the rest scale in 0.12 s. The earning cycle starts
    // only after that, so nothing is paid during the pop.
    tween::ScaleTo(self, {0.1f, 0.1f, 0}, 0.02f)
        .Then([&self] {
            return &tween::ScaleTo(self, {0.9f, 0.9f, 0}, 0.05f);
        })
        .Then([&self] { return &tween::ScaleTo(self, kRestScale, 0.05f); })
        .OnComplete([this] { AxePlayAni(); });
}

void Axe::GetCoins() {
    Sound().PlayGetCoinSound();
    GameDataManager& data = GameDataManager::Get();
    const double amount = earnings * data.CoinRatio();
    data.AddCoins(amount);
    HomeController::Get().PlayAddCoinsAni(gameObject().position(), amount);
    SetLightColor();
}

// --- drawing order, glow and boost particles --------------------------------------------------

void Axe::SetOrder() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    const Recover& recover = Recover::Get();
    if (parent == recover.WaitPool || parent == recover.AxePool) return;
    const AxeMat* mat = parent->GetComponent<AxeMat>();
    if (!mat) return;
    // Mats with a higher matID draw in front. On mat 3 the picture gets 23, and SetLightColor
    // derives 22 for the glow and 24 for the particles from it, so the picture must be set first.
    if (auto* picture = Picture()) picture->sortingOrder = mat->matID + 20;
    SetLightColor();
}

void Axe::SetLightColor() {
    const int pictureOrder = Picture() ? Picture()->sortingOrder : 0;
    const int band = LightColorBand(level, static_cast<int>(lightcolor.size()));
    if (lightImg) {
        lightImg->SetActive(true);
        if (auto* glow = lightImg->GetComponent<engine::SpriteRenderer>()) {
            glow->sortingOrder = pictureOrder - 1;
            if (band >= 0) glow->color = lightcolor[static_cast<std::size_t>(band)];
        }
    }
    if (auto* particles = BoostParticles()) {
        particles->sortingOrder = pictureOrder + 1;
        // Integer division: levels 1 to 4 allow one particle, level 12 allows three.
        particles->maxParticles = level / 5 + 1;
        if (band >= 0) particles->startColor = lightcolor[static_cast<std::size_t>(band)];
    }
}

void Axe::SetPS(bool show) {
    if (SpeedUpPS) SpeedUpPS->SetActive(show);
}

void Axe::PlayPS() { SetPS(true); }

void Axe::StopPS() { SetPS(false); }

// --- drag and release -------------------------------------------------------------------------

bool Axe::NearSellMarker() const {
    // The marker counts only while the sell button is offered; a hidden one sells nothing.
    const engine::GameObject* marker = Board().sellMarker;
    return marker && marker->activeInHierarchy() &&
           engine::DistanceXY(gameObject().position(), marker->position()) < kSellRadius;
}

void Axe::OnPointerDrag(engine::Vec3 world) {
    if (merging_ || BoardBlocked()) return;
    // Picking up an axe answers an open question about selling the best one: not that one.
    if (!dragged_) Board().axePickedUp.Raise();
    dragged_ = true;
    // Keeps the cycle from rescaling the axe under the finger; it also means that a held axe earns
    // nothing.
    StopAnimations();
    AxeMatsManager::Get().SetMergeBG(level);
    const engine::Vec3 point{world.x, world.y, 0};
    HandShadowManager& hand = HandShadowManager::Get();
    hand.ShowHand();
    hand.MoveHand(point);
    // Only the position changes. The axe stays a child of its old mat, which lets BackToZero bring
    // it home by moving to local zero.
    gameObject().SetPosition(point);
    if (auto* picture = Picture()) picture->sortingOrder = kDragOrder;
    // Raised on every move, so dragging the axe out of the radius withdraws the offer.
    OfferSale(NearSellMarker() ? std::optional<double>(SaleValue()) : std::nullopt);
}

void Axe::OnPointerUp(engine::Vec3 /*world*/) {
    if (merging_) return;
    const bool wasDragged = dragged_;
    dragged_ = false;
    if (BoardBlocked()) {
        // A window opened under the finger: an axe already lifted must not stay stranded
        // off its mat with its cycle stopped.
        if (wasDragged) {
            HandShadowManager::Get().HideHand();
            BackToZero();
            AfterRelease();
        }
        return;
    }
    Release();
}

// The nearest mat decides first. A sale is considered only when there is none or it is the axe's
// own, so a drop nearest another mat does not sell, even close to the marker.
void Axe::Release() {
    HandShadowManager::Get().HideHand();
    nearMat = AxeMatsManager::Get().GetNearestMat(gameObject().position());
    if (!nearMat || nearMat == usingMat) {
        if (NearSellMarker()) {
            if (usingMat) usingMat->SetNormalBG();
            // The board's single best axe is only sold on a second tap, asked for by the guard.
            bool held = false;
            // held goes in as false for a listener to set; if nobody does, the axe is sold.
            Board().sellDropped.Raise(*this, held);
            if (held) {
                OfferSale(std::nullopt);
                BackToZero();
            } else {
                SellAxe();
            }
        } else {
            BackToZero();
        }
    } else if (nearMat->IsEmpty()) {
        MoveOnto(*nearMat);
    } else if (Axe* other = nearMat->GetAxe(); other && !other->merging()) {
        gameObject().SetPosition(nearMat->gameObject().position());
        // An axe of the top level has nothing to merge into: with 40 levels, 39 and 39 merge,
        // while 40 and 40 change places.
        if (other->level == level && level < LevelCount())
            MergeWith(*other, *nearMat);
        else
            SwapWith(*other, *nearMat);
    } else {
        BackToZero();  // a closed box, or an axe in the middle of its own merge
    }
    AfterRelease();
}

// Runs after the outcome, so that a move or swap is saved with the new mats. For an axe already in
// a pool, SetOrder changes nothing.
void Axe::AfterRelease() {
    ResetEarningSpeedText();
    SaveBoard();
    AxeMatsManager::Get().SetNormalBG();
    SetOrder();
}

void Axe::BackToZero() {
    Sound().PlayUnswapSound();
    // The cycle starts only on arrival, because AxePlayAni kills the object's tweens and would end
    // the move before it got home.
    tween::LocalMoveTo(gameObject(), {0, 0, 0}, 0.1f).OnComplete([this] { AxePlayAni(); });
    SetOrder();
}

void Axe::MoveOnto(AxeMat& target) {
    Sound().PlayMoveSound();
    gameObject().SetPosition(target.gameObject().position());
    if (usingMat) usingMat->SetNormalBG();
    usingMat = &target;
    gameObject().SetParent(&target.gameObject(), false);
    gameObject().SetLocalPosition({0, 0, 0});
    SetOrder();
    AxePlayAni();
}

void Axe::SwapWith(Axe& other, AxeMat& target) {
    Sound().PlayOpenBoxSound();
    // Kept before usingMat is overwritten, because the other axe goes there.
    AxeMat* oldMat = usingMat;
    usingMat = &target;
    gameObject().SetParent(&target.gameObject(), false);
    gameObject().SetLocalPosition({0, 0, 0});
    SetOrder();
    AxePlayAni();
    if (!oldMat) return;
    other.gameObject().SetParent(&oldMat->gameObject(), true);
    other.usingMat = oldMat;
    other.StopAnimations();
    other.SetOrder();
    // The other axe slides to its new mat in 0.1 s and earns again only on arrival.
    tween::LocalMoveTo(other.gameObject(), {0, 0, 0}, 0.1f).OnComplete([&other] {
        other.AxePlayAni();
    });
}

void Axe::MergeWith(Axe& other, AxeMat& target) {
    // The dragged axe takes the target mat at once, so the mat is never free while the merge
    // plays and nothing bought in between can land under the new axe.
    merging_ = true;
    if (usingMat) usingMat->SetNormalBG();
    usingMat = &target;
    gameObject().SetParent(&target.gameObject(), true);

    Board().merged.Raise();
    GameDataManager::Get().missionProgress.Raise(0);
    AxesMergeAni();

    // Taken before the other axe is parked, while it still stands on the board. The glow switched
    // off next comes back through SetLightColor when that axe is enabled again.
    const engine::Vec3 burstPosition = other.gameObject().position();
    if (other.lightImg) other.lightImg->SetActive(false);
    Park(other.gameObject());

    // This tween is also the merge's timer: the halves need 0.2 + 0.2 = 0.4 s, so they have met
    // again before the result appears at 0.45 s.
    tween::ScaleTo(gameObject(), {1, 1, 0}, 0.45f).OnComplete([this, &target, burstPosition] {
        FinishMerge(target, burstPosition);
    });

    const int mergedLevel = level;
    GameDataManager& data = GameDataManager::Get();
    // With lastUnlock at 7, two axes of level 7 raise it to 8 and show the new knife; two of level
    // 5 only play the merge sound.
    if (mergedLevel + 1 > data.lastUnlock) {
        data.lastUnlock += 1;
        HomeController::Get().ShowMergeNewKnife(mergedLevel - 1);
    } else {
        Sound().PlayMergeSound();
    }
    GameDataManager::Get().experienceEarned.Raise(MergePoints(mergedLevel));

    AxeMatsManager::Get().SetNormalBG();
    target.SetNormalBG();
    if (lightImg) lightImg->SetActive(true);
    ResetEarningSpeedText();
}

void Axe::AxesMergeAni() {
    // Only the halves are seen during a merge. OnDisable and OnEnable switch picture and collider
    // back on, so a reused axe is whole.
    if (auto* picture = Picture()) picture->SetEnabled(false);
    if (auto* collider = Collider()) collider->SetEnabled(false);
    const float sides[2] = {-2.0f, 2.0f};
    engine::GameObject* halves[2] = {axe01, axe02};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* half = halves[i];
        if (!half) continue;
        half->SetActive(true);
        tween::LocalMoveX(*half, sides[i], 0.2f)
            .Then([half] { return &tween::LocalMoveX(*half, 0, 0.2f); })
            .OnComplete([half] { half->SetActive(false); });
    }
}

void Axe::FinishMerge(AxeMat& target, engine::Vec3 burstPosition) {
    const int mergedLevel = level;
    GameObjectManager& pools = GameObjectManager::Get();
    if (Axe* merged = pools.SpawnANewAxe(mergedLevel, &target, true)) merged->SetOrder();
    // The burst takes the colour of the level that was merged, read from this axe before it is
    // parked.
    const int band = LightColorBand(mergedLevel, static_cast<int>(lightcolor.size()));
    const engine::Color colour =
        band >= 0 ? lightcolor[static_cast<std::size_t>(band)] : engine::Color{};
    Park(gameObject());
    pools.ShowMergeBurst(burstPosition, colour);
    ResetEarningSpeedText();
}

double Axe::SaleValue() const {
    const std::vector<double>& prices = GameDataManager::Get().coinsPriceList;
    // Levels count from 1 and the list from 0. Level 0 would wrap to a huge index, so the next
    // line tests the level as well as the size.
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (level < 1 || index >= prices.size()) return 0;
    return SellRefund(prices[index]);
}

void Axe::SellAxe() {
    Sound().PlayGetCoinSound();
    GameDataManager& data = GameDataManager::Get();
    // SaleValue gives 0 for a level without a price, which would pass unnoticed, so the range is
    // tested here too and the gap is logged. The axe leaves the board either way.
    if (level >= 1 && static_cast<std::size_t>(level - 1) < data.coinsPriceList.size())
        data.AddCoins(SaleValue());
    else
        scene().log().Error("Axe: no coin price for level " + std::to_string(level) +
                            "; sold for nothing");
    Board().axeSold.Raise();
    Park(gameObject());
    OfferSale(std::nullopt);
}

// Sells without a drop: the guard is not asked, and the mat's background, the earning speed and
// the save, which a release handles around SellAxe, are done here. The save comes last, so it
// follows both the payment and the parking.
void Axe::SellNow() {
    if (usingMat) usingMat->SetNormalBG();
    SellAxe();
    ResetEarningSpeedText();
    SaveBoard();
}

}  // namespace Quillmoor::Zarvok
