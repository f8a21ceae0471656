/*
 * Ties a component to the localization service: Start checks its target and ensures a service, a
 * coroutine waits until that is ready, then shows the text and registers for later language
 * changes.
 */
#include "LocalizedComponent.h"

#include "Localization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace engine {

void LocalizedComponent::Start() {
    if (!FindTarget()) {
        scene().log().Error("Localized component on \"" + gameObject().name() + "\" (key \"" + key +
                            "\") has no " + TargetKind() + " component; it does nothing");
        return;
    }
    if (!Localization::LoadIfAbsent(scene())) {
        scene().log().Error("Localized component on \"" + gameObject().name() +
                            "\": no localization service");
        return;
    }
    StartCoroutine(WaitForServiceThenShow());
}

Routine LocalizedComponent::WaitForServiceThenShow() {
    // Needed because a service just added to an unstarted scene may not have woken yet.
    co_await WaitUntil{
        [] { return Localization::Find() != nullptr && Localization::Find()->IsInitialized(); }};
    Refresh();
    Localization::Find()->Register(*this);
}

void LocalizedComponent::OnDestroy() {
    // The service keeps a raw pointer, which must not outlive the component; unregistering one
    // that never registered changes nothing.
    if (Localization* service = Localization::Find()) service->Unregister(*this);
}

}  // namespace engine
