/*
 * Moves the tutorial's step, GameDataManager::guide, forward on two signals: a purchase with the
 * buy button and a merge on the board. Each handler changes the step at once and then starts a
 * delayed routine, which shows whatever belongs to the step it finds on waking. HideGuides both
 * clears the screen and saves, so the step has to be set before it is called and a new line shown
 * after it.
 */
#include "retention/GuideManager.h"

#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/text/LocalizedText.h"
#include "screens/MainUIManager.h"
#include "screens/UIManager.h"
#include "screens/UiBoardPoint.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {
constexpr float kAfterBuySeconds = 1.0f;
constexpr float kAfterMergeSeconds = 0.5f;

GameDataManager& Data() { return GameDataManager::Get(); }

}  // namespace

void GuideManager::Awake() {
    MainUIManager::Get().boughtWithButton.Subscribe(*this, [this] { AfterBuy(); });
    AxeMatsManager::Get().merged.Subscribe(*this, [this] { AfterMerge(); });
}

void GuideManager::UpdateAfter(float time) { StartCoroutine(IEUpdateGuide(time)); }

engine::Routine GuideManager::IEUpdateGuide(float time) {
    if (Data().guide == kFinished) co_return;
    co_await engine::WaitForSeconds{time};
    // A window over the screen holds the pointer back until it closes.
    while (UIManager::Get().blockTap()) co_await engine::WaitForSeconds{kBlockedRetrySeconds};
    // The step is read only after the waits, since play may have moved it on. With buys at 0 s and
    // 0.5 s and no window open, the first routine wakes at 1 s, finds 2 and shows the merge
    // pointer; the second finds 3 and does nothing.
    GameDataManager& data = Data();
    switch (data.guide) {
        case 0:
            engine::SetShown(Guide1, true);
            ShowLine(kBuyFirstLine);
            break;
        case 2:
            engine::SetShown(Guide1, false);
            engine::SetShown(Guide2, true);
            ShowLine(kMergeLine);
            data.guide = 3;
            break;
        case 4:
            data.guide = kFinished;
            HideGuides();
            ShowLine(kWellDoneLine);
            co_await engine::WaitForSeconds{kWellDoneSeconds};
            HideLine();
            break;
        default:
            break;
    }
}

void GuideManager::HideGuides() {
    engine::SetShown(Guide1, false);
    engine::SetShown(Guide2, false);
    HideLine();
    Data().SaveGuideData();
}

// A line shown for the first time finds its text on its first frame; a shown one is rewritten now.
void GuideManager::ShowLine(const char* key) {
    if (GuideLine == nullptr) return;
    if (GuideLineAnchor != nullptr && buyButton != nullptr)
        PlaceOverUiObject(*GuideLineAnchor, *buyButton);
    GuideLine->key = key;
    GuideLine->gameObject().SetActive(true);
    GuideLine->Refresh();
}

void GuideManager::HideLine() {
    if (GuideLine != nullptr) GuideLine->gameObject().SetActive(false);
}

// The first buy changes only the line and leaves the pointer up; the second hides both and saves
// step 2.
void GuideManager::AfterBuy() {
    if (Data().guide > 1) return;
    if (Data().guide == 1) {
        Data().guide = 2;
        HideGuides();
    } else {
        Data().guide = 1;
        ShowLine(kBuyAgainLine);
    }
    UpdateAfter(kAfterBuySeconds);
}

void GuideManager::AfterMerge() {
    if (Data().guide == kFinished) return;
    Data().guide = 4;
    HideGuides();
    UpdateAfter(kAfterMergeSeconds);
}

}  // namespace Quillmoor::Zarvok
