#include "board/Recover.h"

#include <algorithm>

#include "board/AxeBox.h"
#include "board/HomeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

namespace {

// Parks an object in a holder: child of it, inactive, at the holder's origin, unrotated.
void ParkIn(engine::GameObject& object, engine::GameObject* holder) {
    object.SetParent(holder, false);
    object.SetActive(false);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalRotation(0);
}

}  // namespace

void Recover::SetInPool(engine::GameObject* Obj) {
    if (!Obj) return;
    ParkIn(*Obj, WaitPool);
    // An object returned twice waits once; otherwise it would later be sorted twice.
    if (std::find(waitList.begin(), waitList.end(), Obj) == waitList.end()) waitList.push_back(Obj);
    Distribution();
}

void Recover::SetFlyAniInPool(engine::GameObject* Obj) {
    if (Obj) ParkIn(*Obj, FlyAniPool);
}

engine::GameObject* Recover::SortFirst(const char* tag, engine::GameObject* pool) {
    if (waitList.empty() || !waitList.front()->CompareTag(tag)) return nullptr;
    engine::GameObject* object = waitList.front();
    waitList.erase(waitList.begin());
    if (!pool) {
        scene().log().Error(std::string("Recover: no holder for tag ") + tag +
                            "; object left parked");
        return nullptr;
    }
    object->SetParent(pool, false);
    return object;
}

// Each return sorts at most one object of each kind, each test looking at the object first in
// the queue at that moment.
void Recover::Distribution() {
    if (waitList.size() <= kWaitingBeforeSort) return;
    SortFirst("PS", ParticlePool);
    if (engine::GameObject* box = SortFirst("Box", BoxPool)) {
        if (engine::GameObject* picture = box->GetChild(0)) picture->SetActive(true);
        if (auto* axeBox = box->GetComponent<AxeBox>()) axeBox->opened = false;
    }
    if (engine::GameObject* axe = SortFirst("Axe", AxePool)) {
        if (auto* picture = axe->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(true);
        for (std::size_t i = 0; i < 2; ++i)
            if (engine::GameObject* half = axe->GetChild(i)) half->SetActive(false);
    }
    if (engine::GameObject* popup = SortFirst("CoinsAni", HomeController::Get().AniPool)) {
        popup->SetLocalPosition({0, 0, 0});
        popup->SetLocalScale({0, 0, 0});
    }
    DropUnknownFirst();
}

void Recover::DropUnknownFirst() {
    if (waitList.size() <= kWaitingBeforeSort) return;
    engine::GameObject* first = waitList.front();
    for (const char* tag : {"PS", "Box", "Axe", "CoinsAni"})
        if (first->CompareTag(tag)) return;
    scene().log().Error("Recover: '" + first->name() + "' has no pool tag; it stays parked");
    waitList.erase(waitList.begin());
}

}  // namespace Quillmoor::Zarvok
