#include "screens/LevelUpBonus.h"

#include <string>

#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Ui.h"
#include "screens/MainUIManager.h"
#include "screens/UIManager.h"
#include "shell/Popups.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok {

namespace {

namespace tween = engine::tween;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(engine::Text* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

void SetScaleX(engine::GameObject& object, float x) {
    const engine::Vec3 scale = object.localScale();
    object.SetLocalScale({x, scale.y, scale.z});
}

engine::Tween& WidenTo(engine::GameObject& object, float x, float seconds) {
    const engine::Vec3 scale = object.localScale();
    return tween::ScaleTo(object, {x, scale.y, scale.z}, seconds);
}

}  // namespace

void LevelUpBonus::Start() { StartCoroutine(IEOfferUnclaimedGift()); }

void LevelUpBonus::ShowLevelUpBonus(int newLevel) {
    const auto& gifts = ConfigManager::Get().LevelUpBonusList;
    const int entry = newLevel - 2;
    if (entry < 0 || entry >= static_cast<int>(gifts.size())) {
        scene().log().Error("ShowLevelUpBonus: the gift table has no gift for level " +
                            std::to_string(newLevel));
        return;
    }
    // Levels only rise: a gift still on display is never swapped for an earlier level's.
    const bool open = UIObj->activeInHierarchy();
    if (open && newLevel < shownLevel) return;
    OpenWindow(UIObj);
    shownLevel = newLevel;
    usingBonusData = gifts[static_cast<std::size_t>(entry)];
    SetLabel(coinsTxt, usingBonusData.coins);
    SetLabel(rubiesTxt, usingBonusData.rubies);
    SetLabel(levelTxt, newLevel);
    for (engine::GameObject* hidden :
         {matsItem, coinsItem, rubiesItem, closeBtn, lightImg, lineImg})
        Show(hidden, false);
    // A gift that replaces the one on display starts its show from the beginning.
    for (engine::GameObject* moving : {titleImg, lineImg, levelImg}) tween::Kill(*moving);
    SetScaleX(*titleImg, 0);
    SetScaleX(*lineImg, 0);
    tween::ScaleTo(*levelImg, {0, 0, 1}, 0)
        .Then([this] {
            return &tween::ScaleTo(*levelImg, {kLevelPopScale, kLevelPopScale, 1},
                                   kLevelPopSeconds);
        })
        .OnComplete([this] { PlayReveal(); });
}

// The level settles from its pop while the title and the line under it widen.
void LevelUpBonus::PlayReveal() {
    SoundManager::Get().PlayLevelUpSound();
    Show(lightImg, true);
    WidenTo(*titleImg, 1, kRevealSeconds);
    Show(lineImg, true);
    WidenTo(*lineImg, 1, kRevealSeconds);
    tween::ScaleTo(*levelImg, {1, 1, 1}, kRevealSeconds).OnComplete([this] { ShowGiftLines(); });
}

void LevelUpBonus::ShowGiftLines() {
    Show(matsItem, usingBonusData.mats != 0);
    Show(coinsItem, usingBonusData.coins != 0);
    Show(rubiesItem, usingBonusData.rubies != 0);
    Show(closeBtn, true);
}

// The level is saved the moment it is gained, its gift only when claimed: a level above the last
// claimed one still owes its gift. A save from before this record owes nothing.
engine::Routine LevelUpBonus::IEOfferUnclaimedGift() {
    co_await engine::NextFrame{};  // the saved game is loaded in the first frame
    // A save that was not loaded has no level to record a claim for: it stays as it is.
    if (!GameDataManager::Get().Loaded()) co_return;
    engine::Preferences& store = *scene().services().prefs;
    const int level = GameDataManager::Get().playerLevel;
    if (!store.HasKey(kClaimedKey)) {
        store.SetInt(kClaimedKey, level);
        store.Flush();
    } else if (level > 1 && level > store.GetInt(kClaimedKey)) {
        UIManager::Get().ShowLevelBonus(level);
    }
}

// A gift with mats adds exactly one mat, whatever its number says. The gift and the record of its
// claim are one commit, so a kill can neither lose the gift nor pay it twice.
void LevelUpBonus::ClaimClick() {
    GameDataManager& data = GameDataManager::Get();
    GameDataManager::SaveBatch claim(data);
    if (usingBonusData.mats != 0) {
        AxeMatsManager::Get().SpawnNewMat(data.matCount);
        AxeMatsManager::Get().UpdateMatPosition();
        data.AddMat();
    }
    if (usingBonusData.rubies != 0) data.AddRubies(usingBonusData.rubies);
    if (usingBonusData.coins != 0) data.AddCoins(usingBonusData.coins);
    MainUIManager::Get().BtnCtrl();
    UIObj->SetActive(false);
    scene().services().prefs->SetInt(kClaimedKey, shownLevel);
    data.SaveData();
    SoundManager::ButtonClick();
}

}  // namespace Quillmoor::Zarvok
