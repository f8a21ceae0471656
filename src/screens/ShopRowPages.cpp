/*
 * Turns a row number or a page step into a page held between 0 and the last one, then shows that
 * page's rows and hides the others. rowsPerPage must not be zero, as it divides throughout.
 */
#include "screens/ShopRowPages.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

void ShopRowPages::Turn(int pages) {
    page_ = std::clamp(page_ + pages, 0, LastPage());
    ShowPage();
}

void ShopRowPages::ShowPageOf(int row) {
    page_ = std::clamp(row / rowsPerPage, 0, LastPage());
    ShowPage();
}

int ShopRowPages::LastPage() const {
    const int rows = static_cast<int>(gameObject().childCount());
    return rows == 0 ? 0 : (rows - 1) / rowsPerPage;
}

// Rows are centred on height 0: with 7 rows 104 apart the top is 312, and row 9 (third on page 1)
// sits at 104.
void ShopRowPages::ShowPage() {
    const float top = static_cast<float>(rowsPerPage - 1) * rowStep / 2;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject& row = *gameObject().GetChild(i);
        const int index = static_cast<int>(i);
        row.SetActive(index / rowsPerPage == page_);
        if (auto* rect = row.GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {0, top - static_cast<float>(index % rowsPerPage) * rowStep};
    }
}

}  // namespace Quillmoor::Zarvok
