/*
 * Hands out axes, boxes, particle bursts and coin popups, taking a parked object when there is one
 * and copying a template otherwise. Axes and bursts are looked up by object name, so names act as
 * pool keys, while boxes and popups take the first one parked. The spawn calls then place the
 * object on its mat and set it up, and the burst calls put it under PSHolder, show it and play it.
 */
#include "board/GameObjectManager.h"

#include "board/Axe.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/HomeController.h"
#include "board/Recover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "state/ConfigManager.h"

namespace Quillmoor::Zarvok {

namespace {

// An empty list gives null, which PlayBurst and the template search both accept as no effect.
engine::GameObject* FirstOf(const std::vector<engine::GameObject*>& templates) {
    return templates.empty() ? nullptr : templates.front();
}

void SetSpriteOf(engine::GameObject* object, const std::string& sprite) {
    if (!object) return;
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

// Places a handed-out object on a mat: child of the mat, at the mat's position.
void PlaceOnMat(engine::GameObject& object, AxeMat& mat, engine::Vec3 scale) {
    // The local scale is relative to the parent, so it is set after the mat has become the parent.
    object.SetParent(&mat.gameObject(), true);
    object.SetLocalScale(scale);
    object.SetPosition(mat.gameObject().position());
}

}  // namespace

engine::GameObject* GameObjectManager::Copy(const engine::GameObject* templateObj) const {
    if (!templateObj) return nullptr;
    engine::GameObject& copy = scene().Instantiate(*templateObj);
    // The copy takes the template's exact name because GetPSFromPool finds parked bursts by it.
    copy.SetName(templateObj->name());
    return &copy;
}

// Boxes and popups are interchangeable: any parked one will do.
engine::GameObject* GameObjectManager::FirstOrCopy(engine::GameObject* holder,
                                                   const engine::GameObject* templateObj) const {
    // The object stays in the holder until the caller gives it another parent; a second request
    // before that would return the same one.
    engine::GameObject* object = holder ? holder->GetChild(0) : nullptr;
    if (!object) object = Copy(templateObj);
    if (object && templateObj) object->SetName(templateObj->name());
    return object;
}

// --- axes ------------------------------------------------------------------------------------

engine::GameObject* GameObjectManager::GetAxeObjFromPool(int axeIndex) {
    const ConfigManager& config = ConfigManager::Get();
    // Callers pass level - 1, so a level of 0 arrives as -1 and is turned away here, as is a level
    // beyond the table.
    if (axeIndex < 0 || axeIndex >= static_cast<int>(config.axeDataList.size())) {
        scene().log().Error("GameObjectManager: no axe table row for index " +
                            std::to_string(axeIndex));
        return nullptr;
    }
    const auto& row = config.axeDataList[static_cast<std::size_t>(axeIndex)];
    engine::GameObject* pool = Recover::Get().AxePool;
    // An axe parked under this row's name is taken to carry the row's level, earnings and picture
    // already, so only a fresh copy is filled in below. Code that changes an axe's level must not
    // leave it parked under the old name.
    engine::GameObject* object = pool ? pool->Find(row.AxeName) : nullptr;
    if (!object) {
        object = Copy(AxeObj);
        Axe* axe = object ? object->GetComponent<Axe>() : nullptr;
        if (!axe) {
            scene().log().Error("GameObjectManager: the axe template has no Axe");
            return nullptr;
        }
        axe->level = row.level;
        axe->earnings = row.earnings;
        axe->axeImg = GetSprite(row.AxeImg);
        SetSpriteOf(object, axe->axeImg);
        // The first two children get the same picture as the axe itself, so their order in the
        // template matters.
        SetSpriteOf(object->GetChild(0), axe->axeImg);
        SetSpriteOf(object->GetChild(1), axe->axeImg);
    }
    // This name is the key by which the axe is found again once it is parked.
    object->SetName(row.AxeName);
    return object;
}

// Returns null when there is no mat, no table row or no usable template. The drawing order is left
// to the caller: AxeBox::Open and PlaceSavedBoard both call SetOrder on the result.
Axe* GameObjectManager::SpawnANewAxe(int axeIndex, AxeMat* usingMat, bool scaleUp) {
    if (!usingMat) {
        scene().log().Error("GameObjectManager: no mat for a new axe of index " +
                            std::to_string(axeIndex));
        return nullptr;
    }
    engine::GameObject* object = GetAxeObjFromPool(axeIndex);
    if (!object) return nullptr;
    object->SetActive(true);
    PlaceOnMat(*object, *usingMat, {0.5f, 0.5f, 1});
    Axe* axe = object->GetComponent<Axe>();
    // The mat is set before the animation starts, so the earning cycle begins on an axe that knows
    // where it belongs.
    axe->usingMat = usingMat;
    if (scaleUp)
        axe->AxeShowAni();
    else
        axe->AxePlayAni();
    return axe;
}

// --- boxes -----------------------------------------------------------------------------------

engine::GameObject* GameObjectManager::GetBoxObjFromPool() {
    return FirstOrCopy(Recover::Get().BoxPool, BoxObj);
}

AxeBox* GameObjectManager::SpawnANewBox(int axeIndex, AxeMat* usingMat) {
    const ConfigManager& config = ConfigManager::Get();
    // The index is checked now although its table row is first read when the box opens; otherwise
    // a bad index would show up only after the shake, with no axe to put on the mat.
    if (!usingMat || axeIndex < 0 || axeIndex >= static_cast<int>(config.axeDataList.size())) {
        scene().log().Error("GameObjectManager: cannot place a box for axe index " +
                            std::to_string(axeIndex));
        return nullptr;
    }
    engine::GameObject* object = GetBoxObjFromPool();
    AxeBox* box = object ? object->GetComponent<AxeBox>() : nullptr;
    if (!box) {
        scene().log().Error("GameObjectManager: the box template has no AxeBox");
        return nullptr;
    }
    object->SetActive(true);
    PlaceOnMat(*object, *usingMat, {1, 1, 1});
    // The box is left closed; the caller decides when StartAutoOpen runs.
    box->SetUpBox(axeIndex, usingMat);
    return box;
}

// --- particle bursts -------------------------------------------------------------------------

engine::GameObject* GameObjectManager::GetPSFromPool(const std::string& name) {
    // A parked effect comes first, then a copy of the template with that name. Templates need
    // distinct names: if two shared one, the earlier in this list would be copied for both.
    engine::GameObject* pool = Recover::Get().ParticlePool;
    if (engine::GameObject* parked = pool ? pool->Find(name) : nullptr) return parked;
    for (engine::GameObject* templateObj : {FirstOf(BoxPS), CoinPS, RubyPS, FirstOf(MergeBurstPS)})
        if (templateObj && templateObj->name() == name) return Copy(templateObj);
    scene().log().Error("GameObjectManager: no particle effect named " + name);
    return nullptr;
}

// Places the effect but neither shows nor plays it, which leaves ShowMergeBurst room to colour it
// first.
engine::GameObject* GameObjectManager::PlayBurst(engine::GameObject* templateObj,
                                                 engine::Vec3 position) {
    if (!templateObj) return nullptr;
    engine::GameObject* effect = GetPSFromPool(templateObj->name());
    if (!effect) return nullptr;
    effect->SetLocalScale({1, 1, 1});
    effect->SetPosition(position);
    effect->SetParent(HomeController::Get().PSHolder, true);
    return effect;
}

namespace {

void ShowAndPlay(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

void GameObjectManager::ShowCoinEffect(engine::Vec3 position) {
    ShowAndPlay(PlayBurst(CoinPS, position));
}

void GameObjectManager::ShowRubyEffect(engine::Vec2 position) {
    ShowAndPlay(PlayBurst(RubyPS, {position.x, position.y, 0}));
}

void GameObjectManager::ShowOpenBoxEffect(engine::Vec3 position) {
    ShowAndPlay(PlayBurst(FirstOf(BoxPS), position));
}

// The colour is set on every call, since a reused effect may still have that of an earlier merge,
// and before Play, so that the first particles have it too. Alpha is forced to 1: a glow colour
// with alpha 0.3 still gives a solid burst.
void GameObjectManager::ShowMergeBurst(engine::Vec3 position, engine::Color PsColor) {
    engine::GameObject* effect = PlayBurst(FirstOf(MergeBurstPS), position);
    if (!effect) return;
    const engine::Color opaque{PsColor.r, PsColor.g, PsColor.b, 1};
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>())
        particles->startColor = opaque;
    if (engine::GameObject* child = effect->GetChild(0))
        if (auto* particles = child->GetComponent<engine::ParticleSystem>())
            particles->startColor = opaque;
    ShowAndPlay(effect);
}

// --- coin popups and pictures ----------------------------------------------------------------

engine::GameObject* GameObjectManager::GetAddCoinsAniFromPool() {
    return FirstOrCopy(HomeController::Get().AniHolder, AddCoinAni);
}

// A missing picture is only logged; the path is returned unchanged either way, and without a
// resources service there is no check.
std::string GameObjectManager::GetSprite(const std::string& value) const {
    const engine::Resources* resources = scene().services().resources;
    if (resources && !resources->Exists(value))
        scene().log().Error("GameObjectManager: no picture at '" + value + "'");
    return value;
}

void GameObjectManager::GetImg(engine::Image* img, const std::string& value) const {
    if (img) img->sprite = GetSprite(value);
}

}  // namespace Quillmoor::Zarvok
