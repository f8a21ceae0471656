/*
 * Compares the screen's height-to-width ratio with the reference resolution's and sets the
 * canvas's match to 1 or 0.
 */
#include "platform/engine/CanvasFit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"

namespace engine {

void CanvasFit::Awake() {
    if (GameCanvas == nullptr) GameCanvas = gameObject().GetComponent<Canvas>();
    const ScreenSize screen = scene().screen();
    // Both widths are divisors below; without a canvas or a positive width, match keeps its
    // earlier value.
    if (GameCanvas == nullptr || screen.width <= 0 || GameCanvas->referenceResolution.x <= 0)
        return;
    SystemNum = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    CanvasNum = GameCanvas->referenceResolution.y / GameCanvas->referenceResolution.x;
    // A 1920x1080 screen against a 1080x1920 reference gives 0.5625 < 1.78, so match becomes 1;
    // equal ratios take 0.
    if (SystemNum < CanvasNum)
        SetMatch1();
    else
        SetMatch0();
}

void CanvasFit::SetMatch1() {
    if (GameCanvas != nullptr) GameCanvas->match = 1;
}

void CanvasFit::SetMatch0() {
    if (GameCanvas != nullptr) GameCanvas->match = 0;
}

}  // namespace engine
