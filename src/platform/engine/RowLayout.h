#pragma once
// Lays out the shown children of its object in a row centred on it, `spacing` apart between
// centres, every frame; hidden children take no place. So a button that hides (a video that is not
// ready) leaves the others centred instead of a gap.
#include "platform/engine/Component.h"

namespace engine {

class RowLayout : public Behaviour<RowLayout> {
public:
    float spacing = 100;

    void Update() override;
};

}  // namespace engine
