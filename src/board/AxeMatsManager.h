#pragma once
// The board: creates the mats, lays them out, fits the camera to the board and the screen, and
// answers the board questions of the rest of the game (free mats, drop targets, earning sum). It
// also lights up the mats that can take a merge and switches the boost particles of every axe,
// and tells the save what stands on every mat.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Vec.h"
#include "state/BoardContents.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Quillmoor::Zarvok {

class AxeMat;

class Axe;

class AxeMatsManager : public engine::SingleInstance<AxeMatsManager>, public BoardContents {
public:
    // What the board tells the HUD, the sell guard, the tutorial and the reward flights above it.
    engine::Signal<> earningChanged;  // an axe or box came or went: the earning rate may differ
    engine::Signal<> matsChanged;     // the number of mats changed: the offered buttons may differ
    engine::Signal<> merged;          // two axes merged
    engine::Signal<> axeSold;         // an axe went for coins on the sell button
    engine::Signal<> axePickedUp;     // a drag of an axe began
    // While an axe is dragged, its price when it is over the sell button, none when it is not
    // (also once it is dropped or sold).
    engine::Signal<std::optional<double>> sellOffer;
    // An axe dropped on the sell button: a listener may hold the sale back (sets the flag) to ask
    // first.
    engine::Signal<Axe&, bool&> sellDropped;
    // The board-space marker of the sell button, given by the HUD; none: nothing sells.
    const engine::GameObject* sellMarker = nullptr;

    std::vector<AxeMat*> axeMatsList;      // board order; index i has matID i + 1
    engine::GameObject* MatObj = nullptr;  // the mat template (inactive)
    engine::Camera* mainCamera = nullptr;  // the orthographic board camera
    void RequiredReferences(engine::References& refs) const override {
        refs.Require("MatObj", MatObj);
        refs.Require("mainCamera", mainCamera);
        refs.RequireEach("axeMatsList", axeMatsList);
    }
    double earningPerSec = 0;  // last result of GetEarnNum
    float SystemNum = 0;       // screen height / width, set by the HUD at start-up
    // The UI objects no mat may lie under (the HUD's bar, columns and bottom row), each with
    // everything on it, shown or not; the camera is moved, and if need be widened, to keep clear.
    std::vector<const engine::GameObject*> keepClearOf;

    void Awake() override;  // also reports the board to the save
    void OnDestroy() override;

    // For the save: per mat, the level of its axe or of the axe inside its closed box.
    std::vector<MatContents> MatContentsInOrder() const override;

    void SpawnAllMats();  // the saved number of mats, then the layout
    // The saved board at start-up (the data store's LoadAllAxes): the mats, then on mat i the
    // axe of level axesList[i] and a closed box for level axeBoxList[i] (0 = none), which starts
    // opening at once, so boxes never survive a restart closed.
    void PlaceSavedBoard(const std::vector<std::int32_t>& axesList,
                         const std::vector<std::int32_t>& axeBoxList);
    void SpawnNewMat(int i);   // one more mat with matID i + 1
    void UpdateMatPosition();  // camera fit and layout
    void SetCameraPos(int colsNum);
    // Moves the camera (and widens it when there is no room) so the board is clear of keepClearOf.
    void FitCameraToHud(int matCount);
    void SetSize(float threshold, int colsNum, float initialSize, float sizeThreshold1,
                 float sizeThreshold2, float sizeThreshold3);

    AxeMat* GetEmptyMat() const;  // first free mat, or null
    int EmptyMatCount() const;
    // The first mat in board order within its capture radius of `position` (x and y only):
    // 0.5 while highlighted, 0.25 otherwise. Null when none is.
    AxeMat* GetNearestMat(engine::Vec3 position) const;
    double GetEarnNum();  // sum of the earnings of the axes on the board

    void SetMergeBG(int num);  // highlight the mats holding an axe of level num
    void SetNormalBG();
    void OpenAllKnifeBoxes();
    void ShowSpeedUpEffect();
    void HideSpeedUpEffect();
};

}  // namespace Quillmoor::Zarvok
