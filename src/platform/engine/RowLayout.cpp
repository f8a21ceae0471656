/*
 * Collects the active children that have a RectTransform, in child order, and sets only the x of
 * their anchored positions.
 */
#include "platform/engine/RowLayout.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace engine {

void RowLayout::Update() {
    std::vector<RectTransform*> shown;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().GetChild(i);
        if (!child->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) shown.push_back(rect);
    }
    if (shown.empty()) return;
    // Three shown at spacing 100 land on -100, 0 and 100; two land on -50 and 50.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition.x = first + spacing * static_cast<float>(i);
}

}  // namespace engine
