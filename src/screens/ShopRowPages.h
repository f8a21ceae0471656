#pragma once
// The axe shop's rows as pages: the rows under its object are laid out `rowsPerPage` at a time,
// `rowStep` apart from the top, and one page is shown (the one the shop asks for when it opens).
// The page is laid out again each time the window opens, so rows added at start-up find their
// place.
#include "platform/engine/Component.h"

namespace Quillmoor::Zarvok {

class ShopRowPages : public engine::Behaviour<ShopRowPages> {
public:
    int rowsPerPage = 7;
    float rowStep = 104;

    void OnEnable() override { ShowPage(); }

    void PreviousPage() { Turn(-1); }
    void NextPage() { Turn(1); }
    // Shows the page that holds row `row` (counted among the rows under this object).
    void ShowPageOf(int row);
    int page() const { return page_; }

private:
    void Turn(int pages);
    int LastPage() const;
    void ShowPage();

    int page_ = 0;
};

}  // namespace Quillmoor::Zarvok
