#include "shell/TextKeys.h"

#include <algorithm>

#include "platform/text/Localization.h"

namespace Quillmoor::Plus {

namespace {

constexpr std::array<std::string_view, kTextKeyCount> kKeys{{
    "AppName",
    "BtnBonus",
    "BtnClaim",
    "BtnClose",
    "BtnDeal",
    "BtnDouble",
    "BtnDoubleClaim",
    "BtnDownload",
    "BtnFree",
    "BtnFreeRuby",
    "BtnLater",
    "BtnMore",
    "BtnNever",
    "BtnNextTime",
    "BtnNow",
    "BtnOk",
    "BtnOpen",
    "BtnOthers",
    "BtnOwned",
    "BtnPlanes",
    "BtnReceive",
    "BtnRestart",
    "BtnRetry",
    "BtnSetting",
    "BtnShare",
    "BtnShop",
    "BtnSkip",
    "BtnSpeed",
    "BtnStats",
    "Notice01",
    "Notice02",
    "Notice03",
    "Notice04",
    "NoticeTitle",
    "ShareMsg",
    "TextExtraBox",
    "TextExtraboxDetail",
    "TextExtraboxup",
    "TextUpgradegift",
    "TipNeedMoreSpace",
    "TipsAdLoading",
    "TipsNeedMoreCoins",
    "TipsNeedMoreRuby",
    "TipsReward01",
    "TipsReward02",
    "TipsReward03",
    "TitleBonus",
    "TitleCareer",
    "TitleDailyReward",
    "TitleExchange",
    "TitleExtraBox",
    "TitleExtraRubies",
    "TitleLevelUp",
    "TitleNewPlaner",
    "TitleOffline",
    "TitleRoundGift",
    "TitleSetting",
    "TitleShop",
    "TitleSpeedUp",
    "TitleTrade",
    "Tour01",
    "Tour02",
    "Tour03",
    "Tour04",
    "TxtAirline1",
    "TxtAirline2",
    "TxtAirline3",
    "TxtAirline4",
    "TxtAirline5",
    "TxtBest",
    "TxtBestNum",
    "TxtBonusDetail",
    "TxtClear",
    "TxtCurrentUnlock",
    "TxtDay01",
    "TxtDay02",
    "TxtDay03",
    "TxtDay04",
    "TxtDay05",
    "TxtDay06",
    "TxtDay07",
    "TxtDelete",
    "TxtEarning",
    "TxtExtraRubies",
    "TxtInvite",
    "TxtItems",
    "TxtLanguage",
    "TxtLevelNum",
    "TxtLocked",
    "TxtMoregame",
    "TxtMusic",
    "TxtNumLevel",
    "TxtNumSecond",
    "TxtOpenLink",
    "TxtQuitGame",
    "TxtRate",
    "TxtRateDetail",
    "TxtRateUs",
    "TxtReward",
    "TxtSettings",
    "TxtShopBuffDetail",
    "TxtSound",
    "TxtSpeed",
    "TxtSpeedtips1",
    "TxtSpeedtips2",
    "TxtStatsTips1",
    "TxtStatsTips2",
    "TxtThemes",
    "TxtTotalEarnings",
    "TxtUnlockPlane",
    "TxtWanted",
    "TxtYouHave",
    "TitleMission",
    "TxtMission01",
    "TxtMission02",
    "TxtMission03",
    "TxtMission04",
    "TxtMission05",
    "TxtMission06",
    "TxtExtraBox",
    "TxtMission07",
    "TxtExtraBoxUpdate",
    "TxtExtraRubes",
    "TxtVideoLoadingTips",
    "TitleMissionRewardAnime",
    "TxtMissionRewardAnimeDetail1",
    "TxtMissionRewardAnimeDetail2",
    "TxtMissionRewardAnimeDetail3",
    "TxtMissionRewardAnimeDetail4",
    "TitleGetVideoRewardAnime",
    "TxtGetVideoRewardAnimeDetail1",
    "TxtGetVideoRewardAnimeDetail2",
    // The game's own, beyond the table: what the save store found at start-up.
    "TipsSaveFailed",
    "TipsSaveRestored",
    "TipsSaveMissing",
    // A window button whose window is not in the game yet.
    "TipComingSoon",
    // The consent form of the desktop, where no consent service brings its own.
    "BtnAgree",
    "BtnDisagree",
    "TitleConsent",
    "TxtConsentAsk",
    // The space tip for a board without a sell button; the shop's buff levels, free-mat counter
    // and the level that opens a locked row.
    "TipNeedMoreSpaceMerge",
    "TxtShopBuffLevel",
    "TxtShopBuffTop",
    "TxtFreeMats",
    "TxtRowLocked",
    // The settings window's own labels, and where a share went.
    "TxtNotice",
    "TxtPrivacy",
    "TxtHomePage",
    "TipSharedPicture",
    "TipSharedText",
    "TipShareFailed",
    // Units around a number: the calendar's boost seconds, added seconds, doubled, and a count.
    "TxtBoostSeconds",
    "TxtAddSeconds",
    "TxtTimesTwo",
    "TxtTimesNum",
    // The loading screen's word, its dots added by the screen.
    "TxtLoading",
    // What a video closed early and a link no browser took tell the player.
    "TipVideoClosedEarly",
    "TipNoBrowser",
    // The question before the best axe is sold, the time away, and the chest's upgrade warning.
    "TxtSellConfirm",
    "TxtAwayFor",
    "TxtExtraBoxUpgradeEmpties",
    // The line under the game's name in the desktop's menu and the software centres.
    "AppSummary",
    // The browser's page when the game is already open in another of its tabs.
    "TipAlreadyOpen",
    // The save as a file of the player's (the browser): the settings' two buttons, the question
    // before an import and its button, and how an export and an import went.
    "TxtExportSave",
    "TxtImportSave",
    "TxtImportSaveAsk",
    "BtnChooseFile",
    "TipSaveExported",
    "TipSaveNotExported",
    "TipSaveImported",
    "TipSaveNotImported",
    "TipSaveImportFailed",
}};

}  // namespace

// The reference stays valid for the whole run, since the table is a constant with static storage.
const std::array<std::string_view, kTextKeyCount>& TextKeys() { return kKeys; }

// A linear search for an exact match, as the table is not fully sorted: "TitleMission" follows
// "TxtYouHave", so a binary search could miss keys.
bool IsTextKey(std::string_view key) { return std::ranges::find(kKeys, key) != kKeys.end(); }

std::string LocalizedString(std::string_view key) {
    auto& service = engine::Localization::Get();
    return service.Get(key);
}

// Arguments are filled in after the lookup, so a translation may place them where its grammar
// needs them. Without the service the text is the bare key, which has no placeholders to fill.
std::string LocalizedFormat(std::string_view key, const std::vector<std::string>& arguments) {
    return engine::FormatPlaceholders(LocalizedString(key), arguments);
}

}  // namespace Quillmoor::Plus
