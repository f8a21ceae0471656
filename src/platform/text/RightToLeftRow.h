#pragma once
// Mirrors the row its children form (an icon before its text, in a button or a counter) while
// the current language is written right to left: each child's anchors, pivot and x flip around
// the row's middle, so the icon stands after the text, as those languages read. The texts'
// own alignment mirrors when they are drawn. A shown row follows every change of language; a
// hidden one catches up when it is shown again.
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class RightToLeftRow : public Behaviour<RightToLeftRow> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

    bool mirrored() const { return mirrored_; }

private:
    void Follow(const std::string& language);
    void FlipChildren();
    bool mirrored_ = false;  // the side the children stand on now; a clone copies both
    int listener_ = 0;
};

}  // namespace engine
