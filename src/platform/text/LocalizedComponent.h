#pragma once
// Base of the components that put a localized text or picture on screen. On its first frame it
// finds its target on the same object; without one it logs an error naming the missing kind of
// component and stays inert. Otherwise it makes sure the localization service is present, waits
// until the service is initialised, shows its key's content and registers itself once, so every
// later change of language rewrites it at once.
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class LocalizedComponent : public Component {
public:
    std::string key;

    void Start() override;
    void OnDestroy() override;

    // Shows the key's content of the current language (the service calls it on a change).
    virtual void Refresh() = 0;

protected:
    // Finds the target on this object; false when it is missing.
    virtual bool FindTarget() = 0;
    // The kind of component the target must be, for the error line ("Text", "Image or
    // SpriteRenderer").
    virtual const char* TargetKind() const = 0;

private:
    Routine WaitForServiceThenShow();
};

}  // namespace engine
