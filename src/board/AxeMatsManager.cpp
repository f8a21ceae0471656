/*
 * Builds the board and answers questions about it from axeMatsList, whose order ties each mat to
 * its entry in the saved lists. Adding mats is followed by UpdateMatPosition, which picks a camera
 * size from the table, fits it around the HUD and then places the mats. Questions about occupants
 * go through each mat's children at the time of the call, so they follow every move without any
 * bookkeeping here.
 */
#include "board/AxeMatsManager.h"

#include <charconv>
#include <string>

#include "board/Axe.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/BoardFit.h"
#include "board/GameObjectManager.h"
#include "board/MatLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

// A float in its shortest round-trip text ("4.2", "6").
std::string NumberText(float value) {
    // 32 characters are ample for the shortest text of a float, so the "?" is a mere fallback.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

float CaptureRadius(const AxeMat& mat) { return mat.isMatch ? 0.5f : 0.25f; }

}  // namespace

void AxeMatsManager::Awake() { GameDataManager::Get().SetBoardContents(this); }

void AxeMatsManager::OnDestroy() {
    // Only the registered board signs off; a board of an older scene must not unhook a newer one.
    if (instance != this) return;
    GameDataManager::Get().SetBoardContents(nullptr);
}

// Gives one entry per mat, empty ones included, so that position i stands for matID i + 1. A
// merging axe of level 3 is written as 4. A box that is already opened is left out, as its axe
// takes its place.
std::vector<MatContents> AxeMatsManager::MatContentsInOrder() const {
    std::vector<MatContents> contents;
    contents.reserve(axeMatsList.size());
    for (const AxeMat* mat : axeMatsList) {
        MatContents entry;
        // An axe in the middle of its merge is recorded as the axe it is turning into, so a save
        // at the drop already holds the merge's result.
        if (const Axe* axe = mat->GetAxe())
            entry.axeLevel = axe->merging() ? axe->level + 1 : axe->level;
        else if (const AxeBox* box = mat->GetBox(); box && !box->opened)
            entry.boxLevel = box->axeIndex + 1;
        contents.push_back(entry);
    }
    return contents;
}

void AxeMatsManager::SpawnAllMats() {
    // With 4 mats standing and a matCount of 6, the loop runs for i = 4 and 5 and adds matID 5 and
    // 6.
    const int matCount = GameDataManager::Get().matCount;
    // Mats already standing are kept, so a second call cannot double the board.
    for (int i = static_cast<int>(axeMatsList.size()); i < matCount; ++i) SpawnNewMat(i);
    UpdateMatPosition();
}

void AxeMatsManager::PlaceSavedBoard(const std::vector<std::int32_t>& axesList,
                                     const std::vector<std::int32_t>& axeBoxList) {
    // The mats must exist first, since both lists are matched to axeMatsList by index. Saved
    // levels are 1-based and the spawn calls take level - 1, so a saved 1 becomes index 0.
    SpawnAllMats();
    GameObjectManager& pools = GameObjectManager::Get();
    // The lists were fitted to the mat count when loaded; a longer one places only what fits.
    const std::size_t mats = axeMatsList.size();
    for (std::size_t i = 0; i < axesList.size() && i < mats; ++i)
        if (axesList[i] != 0)
            if (Axe* axe = pools.SpawnANewAxe(axesList[i] - 1, axeMatsList[i], false))
                axe->SetOrder();
    for (std::size_t i = 0; i < axeBoxList.size() && i < mats; ++i)
        if (axeBoxList[i] != 0)
            if (AxeBox* box = pools.SpawnANewBox(axeBoxList[i] - 1, axeMatsList[i]))
                box->StartAutoOpen();
}

void AxeMatsManager::SpawnNewMat(int i) {
    if (!MatObj) {
        scene().log().Error("AxeMatsManager: no mat template; mat not created");
        return;
    }
    engine::GameObject& mat = scene().Instantiate(*MatObj);
    mat.SetPosition({0, 0, 0});
    mat.SetParent(&gameObject(), true);
    mat.SetLocalScale({1, 1, 1});
    mat.SetName("AxeMat" + std::to_string(i + 1));
    mat.SetActive(true);
    auto* axeMat = mat.GetComponent<AxeMat>();
    if (!axeMat) {
        scene().log().Error("AxeMatsManager: the mat template has no AxeMat");
        return;
    }
    // The mat joins the list only once its AxeMat is known, so the loops over axeMatsList need no
    // null check. Calls must come with i equal to the list's size, or matID and list position
    // drift apart.
    axeMatsList.push_back(axeMat);
    axeMat->matID = i + 1;
    // Backgrounds draw in board order; a box picture uses matID + 1 and so lies one step above its
    // own mat.
    if (axeMat->matImage) axeMat->matImage->sortingOrder = i + 1;
    axeMat->SetNormalBG();
}

// The camera is settled before the mats move, and SetCameraPos raises matsChanged on the way, so a
// listener still finds new mats at their spawn position.
void AxeMatsManager::UpdateMatPosition() {
    const int count = static_cast<int>(axeMatsList.size());
    SetCameraPos(count);
    const std::vector<engine::Vec3> positions = MatLayout::Positions(count);
    for (int i = 0; i < count; ++i)
        axeMatsList[static_cast<std::size_t>(i)]->gameObject().SetLocalPosition(
            positions[static_cast<std::size_t>(i)]);
}

void AxeMatsManager::SetCameraPos(int colsNum) {
    // Each row whose threshold SystemNum reaches is applied in turn, so the last match wins. If
    // SystemNum were 2 and the thresholds 1.7 and then 1.9, the second row would overwrite the
    // first.
    for (const MatLayout::CameraRow& row : MatLayout::CameraRows())
        SetSize(row.threshold, colsNum, row.sizes[0], row.sizes[1], row.sizes[2], row.sizes[3]);
    // This has to follow the table, because the fit takes the current camera size as its starting
    // point and may widen it; a matching row resets that size, so widening does not add up from
    // call to call.
    FitCameraToHud(colsNum);
    // Every change of the mat count decides anew which HUD buttons are offered.
    matsChanged.Raise();
}

void AxeMatsManager::FitCameraToHud(int matCount) {
    if (!mainCamera || keepClearOf.empty()) return;
    std::vector<engine::Rect> keepOut;
    for (const engine::GameObject* object : keepClearOf)
        if (object) keepOut.push_back(engine::UiSubtreeRect(*object));
    const engine::ScreenSize screen = scene().screen();
    const BoardFit::CameraFit fit =
        BoardFit::Fit(BoardFit::HalfExtent(matCount),
                      {static_cast<float>(screen.width), static_cast<float>(screen.height)},
                      keepOut, mainCamera->orthographicSize);
    mainCamera->orthographicSize = fit.size;
    engine::GameObject& camera = mainCamera->gameObject();
    // Only the height changes. centreY is an absolute position rather than a shift, so repeated
    // fits do not make the camera drift.
    camera.SetPosition({camera.position().x, fit.centreY, camera.position().z});
}

void AxeMatsManager::SetSize(float threshold, int colsNum, float initialSize, float sizeThreshold1,
                             float sizeThreshold2, float sizeThreshold3) {
    if (SystemNum < threshold) return;
    scene().log().Debug("initialSize-" + NumberText(initialSize) + " sizeThreshold1-" +
                        NumberText(sizeThreshold1) + " sizeThreshold2-" +
                        NumberText(sizeThreshold2) + " sizeThreshold3-" +
                        NumberText(sizeThreshold3));
    if (mainCamera)
        mainCamera->orthographicSize = MatLayout::PickSize(colsNum, initialSize, sizeThreshold1,
                                                           sizeThreshold2, sizeThreshold3);
}

AxeMat* AxeMatsManager::GetEmptyMat() const {
    for (AxeMat* mat : axeMatsList)
        if (mat->IsEmpty()) return mat;
    return nullptr;
}

int AxeMatsManager::EmptyMatCount() const {
    int count = 0;
    for (const AxeMat* mat : axeMatsList)
        if (mat->IsEmpty()) ++count;
    return count;
}

// Board order decides, not distance: a highlighted mat 0.4 away that comes early in the list wins
// over a plain one 0.1 away further on. A plain mat at 0.4 would not be found at all, since its
// radius is 0.25.
AxeMat* AxeMatsManager::GetNearestMat(engine::Vec3 position) const {
    for (AxeMat* mat : axeMatsList)
        if (engine::DistanceXY(mat->gameObject().position(), position) < CaptureRadius(*mat))
            return mat;
    return nullptr;
}

double AxeMatsManager::GetEarnNum() {
    double sum = 0;
    for (const AxeMat* mat : axeMatsList)
        if (const Axe* axe = mat->GetAxe()) sum += axe->earnings;
    earningPerSec = sum;
    return sum;
}

// Mats that don't match are reset in the same pass, so a new level needs no clearing beforehand.
// The highlight also widens the capture radius used by GetNearestMat, so this call affects where a
// drop lands.
void AxeMatsManager::SetMergeBG(int num) {
    for (AxeMat* mat : axeMatsList) {
        const Axe* axe = mat->GetAxe();
        if (axe && axe->level == num)
            mat->SetMatchBG();
        else
            mat->SetNormalBG();
    }
}

void AxeMatsManager::SetNormalBG() {
    for (AxeMat* mat : axeMatsList)
        if (!mat->IsEmpty()) mat->SetNormalBG();
}

// Nothing opens within this loop: each box gets its axe when its own shake ends. A box already
// shaking starts over.
void AxeMatsManager::OpenAllKnifeBoxes() {
    for (AxeMat* mat : axeMatsList)
        if (AxeBox* box = mat->GetBox()) box->StartAutoOpen();
}

// Reaches the axes standing on mats at this moment; a mat whose first child is a box is passed
// over.
void AxeMatsManager::ShowSpeedUpEffect() {
    for (AxeMat* mat : axeMatsList)
        if (Axe* axe = mat->GetAxe()) axe->PlayPS();
}

void AxeMatsManager::HideSpeedUpEffect() {
    for (AxeMat* mat : axeMatsList)
        if (Axe* axe = mat->GetAxe()) axe->StopPS();
}

}  // namespace Quillmoor::Zarvok
