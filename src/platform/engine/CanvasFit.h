#pragma once
// Fits the canvas to the screen's shape: a screen wider than the reference resolution (relative
// to its height) is fitted to its height, so every window stays whole on it; any other screen
// to its width, so a taller screen gets more height. Decided as the canvas is created, before
// any part of the UI lays itself out.
#include "platform/engine/Component.h"

namespace engine {

class Canvas;

class CanvasFit : public Behaviour<CanvasFit> {
public:
    Canvas* GameCanvas = nullptr;  // the scaling component of the same object
    float SystemNum = 0;           // screen height / screen width
    float CanvasNum = 0;           // reference height / reference width

    void Awake() override;
    void SetMatch1();  // fit to height
    void SetMatch0();  // fit to width
};

}  // namespace engine
