#pragma once
// One axe standing on a mat. It pulses in an earning cycle of 0.71 s that ends in a coin payout,
// and it is what the player drags: released over an axe of the same level it merges into the next
// level, over another axe it swaps places, over an empty mat it moves there, over the sell marker
// it is sold, and anywhere else it slides back to its own mat.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class BoxCollider2D;
class ParticleSystem;
}  // namespace engine

namespace Quillmoor::Zarvok {

class AxeMat;

class Axe final : public engine::Behaviour<Axe> {
public:
    static constexpr int kDragOrder = 100;      // drawing order while held by the finger
    static constexpr float kSellRadius = 0.5f;  // distance to the sell marker that sells

    int level = 1;                        // 1-based; axe index = level - 1
    double earnings = 0;                  // coins per payout before the multiplier
    std::string axeImg;                   // picture (resource path)
    engine::GameObject* axe01 = nullptr;  // the two halves of the merge animation
    engine::GameObject* axe02 = nullptr;
    engine::GameObject* lightImg = nullptr;   // glow behind the axe
    engine::GameObject* SpeedUpPS = nullptr;  // particles while a speed boost runs
    std::vector<engine::Color> lightcolor;    // glow colour by level band
    AxeMat* usingMat = nullptr;               // the mat the axe belongs to
    AxeMat* nearMat = nullptr;                // drop target found at the last release

    void AxePlayAni();  // (re)start the earning cycle
    void AxeShowAni();  // pop-in of a merge result, then the earning cycle
    void SetOrder();    // drawing order from the mat (nothing while parked)
    void GetCoins();    // one payout
    void PlayPS();
    void StopPS();
    // True from the drop of a merge until this axe is parked: it takes no further drops.
    bool merging() const { return merging_; }
    // What selling it pays: half its level's current coin price.
    double SaleValue() const;
    // Sells it as a drop on the sell button does, and saves the board.
    void SellNow();

    // Index into `lightcolor` for a level, given how many colours there are.
    static int LightColorBand(int level, int colourCount);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDrag(engine::Vec3 world) override;
    void OnPointerUp(engine::Vec3 world) override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::SpriteRenderer* Picture() const;
    engine::BoxCollider2D* Collider() const;
    engine::ParticleSystem* BoostParticles() const;
    void StopAnimations();
    void ResetHalves();
    void SetLightColor();
    void SetPS(bool show);
    bool NearSellMarker() const;
    void Release();
    void MoveOnto(AxeMat& target);
    void SwapWith(Axe& other, AxeMat& target);
    void MergeWith(Axe& other, AxeMat& target);
    void AxesMergeAni();
    void FinishMerge(AxeMat& target, engine::Vec3 burstPosition);
    void BackToZero();
    void SellAxe();
    void AfterRelease();

    bool merging_ = false;
    bool dragged_ = false;  // a drag step ran since the finger went down
};

}  // namespace Quillmoor::Zarvok
