#pragma once
// Hands out the board's scene objects: axes, closed boxes, particle bursts and coin popups. A
// parked object is reused when there is one, a template is copied otherwise; parking is the job of
// the return queue (Recover). Reusable axes are found by name (one name per level), particle
// effects by their template's name, boxes and popups by position (the holder's first child).
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Quillmoor::Zarvok {

class Axe;
class AxeBox;
class AxeMat;

class GameObjectManager : public engine::SingleInstance<GameObjectManager> {
public:
    // Templates (inactive scene objects).
    engine::GameObject* AxeObj = nullptr;
    engine::GameObject* BoxObj = nullptr;
    engine::GameObject* CoinPS = nullptr;
    engine::GameObject* RubyPS = nullptr;
    std::vector<engine::GameObject*> BoxPS;         // element 0 is used
    std::vector<engine::GameObject*> MergeBurstPS;  // element 0 is used
    engine::GameObject* AddCoinAni = nullptr;
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("AxeObj", AxeObj);
        refs.Require("BoxObj", BoxObj);
        refs.Require("CoinPS", CoinPS);
        refs.Require("RubyPS", RubyPS);
        refs.Require("AddCoinAni", AddCoinAni);
        refs.RequireEach("BoxPS", BoxPS);
        refs.RequireEach("MergeBurstPS", MergeBurstPS);
    }
    // The holders come from elsewhere: parked axes, boxes and bursts from the return queue
    // (Recover), coin popups and playing bursts from the home controller's AniHolder and PSHolder.

    // An active axe of level axeIndex + 1 on usingMat; null (logged) for a bad index or no mat.
    Axe* SpawnANewAxe(int axeIndex, AxeMat* usingMat, bool scaleUp);
    engine::GameObject* GetAxeObjFromPool(int axeIndex);
    // An active closed box for axeIndex on usingMat; null (logged) for a bad index or no mat.
    AxeBox* SpawnANewBox(int axeIndex, AxeMat* usingMat);
    engine::GameObject* GetBoxObjFromPool();

    void ShowCoinEffect(engine::Vec3 position);
    void ShowRubyEffect(engine::Vec2 position);
    void ShowOpenBoxEffect(engine::Vec3 position);
    void ShowMergeBurst(engine::Vec3 position, engine::Color PsColor);
    engine::GameObject* GetPSFromPool(const std::string& name);  // null for an unknown name

    engine::GameObject* GetAddCoinsAniFromPool();

    // Pictures are resource paths; these check that the image exists (logging when it does not)
    // and give the path back for a sprite renderer or a UI image.
    std::string GetSprite(const std::string& value) const;
    void GetImg(engine::Image* img, const std::string& value) const;

private:
    engine::GameObject* PlayBurst(engine::GameObject* templateObj, engine::Vec3 position);
    engine::GameObject* Copy(const engine::GameObject* templateObj) const;
    // The holder's first child, or else a copy of the template; named like the template.
    engine::GameObject* FirstOrCopy(engine::GameObject* holder,
                                    const engine::GameObject* templateObj) const;
};

}  // namespace Quillmoor::Zarvok
