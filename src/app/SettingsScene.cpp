// The settings side of the main scene: the settings window (three switches, the language, rate
// and privacy buttons, the save's export and import where the platform keeps files for the
// player, the maker's links), the language window with one flag per language in the
// table's order, the rate window, the link window and the share service's manager. Every window
// starts hidden and slides in with the common motion.
#include <string>

#include "app/LanguageTile.h"
#include "app/SceneParts.h"
#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/services/OutsideServices.h"
#include "platform/text/RightToLeftRow.h"
#include "shell/Flag.h"
#include "shell/GameSettings.h"
#include "shell/Language.h"
#include "shell/LinkManager.h"
#include "shell/RateUsManger.h"
#include "shell/SaveFileManager.h"
#include "shell/SettingManager.h"
#include "shell/ShareManager.h"
#include "shell/TransManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// Four tiles a row leave room for the longest own names ("Nederlands", "Slovenčina") at a
// readable size, inside the panel's frame.
constexpr int kFlagColumns = 4;
// A row of four tiles takes 3 * 146 + 140 = 578 units with the step below, which fits the 640
// units of the list they stand in.
constexpr Vec2 kFlagSize{140, 70};
// Counted from one tile's corner to the next one's, so it has to stay larger than kFlagSize: 146 -
// 140 and 76 - 70 leave a gap of 6 both ways. Change the two together.
constexpr Vec2 kFlagStep{146, 76};
constexpr ui::TextStyle kLinkCaption{.fontSize = 22};

// The look shared by the full-width buttons that stand in the middle of a panel. Only the height
// varies, so a column of them is laid out by y alone; at 88 units high, rows 90 apart leave a gap
// of 2.
ui::ButtonLook Wide(const std::string& name, float y, const std::string& picture,
                    const std::string& captionKey) {
    return {.name = name,
            .picture = picture,
            .position = {0, y},
            .size = {420, 88},
            .captionKey = captionKey};
}

// A switch: its on/off picture is the button, its name under it.
engine::Image& SwitchButton(Scene& scene, const std::string& name, GameObject& panel, int place,
                            float y, const std::string& captionKey, std::string operation,
                            std::function<void()> onClick) {
    // The 176 handed to InRow is also the width of the caption below, so neighbouring captions can
    // meet but not overlap. A longer caption box needs a larger step.
    GameObject& button =
        ui::ButtonArea(scene, name, panel, "icon_sound_on", ui::InRow(place, 3, 176, {0, y}),
                       {120, 120}, std::move(operation), std::move(onClick));
    // Room for two lines under the switch, where a name is long; a regular weight leaves a long
    // single word ("Benachrichtigungen") readable between its neighbours.
    ui::LocalizedLabel(scene, name + "Caption", button, captionKey, {0, -88}, {176, 52},
                       {.fontSize = 30, .color = theme::kInk, .bold = false});
    // The caller gets the picture and not the button object, because the manager keeps a pointer
    // to the image. The dereference relies on ButtonArea having put an Image on the object.
    return *button.GetComponent<engine::Image>();
}

// The save's two buttons side by side, read in the language's direction.
void SaveFileButtons(Scene& scene, GameObject& panel, float y) {
    // The two buttons get a layer of their own, so that the right-to-left component concerns just
    // this pair and not the rest of the panel.
    GameObject& row = ui::Cover(scene, "SettingSaveFiles", panel);
    row.AddComponent<engine::RightToLeftRow>();
    struct SaveButton {
        const char* name;
        const char* captionKey;
        const char* operation;
        // A pointer to a member function, so one loop can build both buttons although each calls a
        // different method.
        void (Plus::SaveFileManager::*press)();
    };
    // The order here is the order in the row, since the index goes to InRow as the place. The
    // import button calls UIShow, while the export button calls BtnExport directly.
    const SaveButton buttons[]{
        {"ExportSaveBtn", "TxtExportSave", "SaveFileManager.BtnExport",
         &Plus::SaveFileManager::BtnExport},
        {"ImportSaveBtn", "TxtImportSave", "SaveFileManager.UIShow",
         &Plus::SaveFileManager::UIShow},
    };
    // Each callback copies its member pointer, because the table is a local that is gone by the
    // time a button is pressed. The manager is looked up at the press too, so it need not exist
    // yet while this window is being built.
    for (int i = 0; i < 2; ++i)
        ui::CaptionedButton(scene, row,
                            {.name = buttons[i].name,
                             .picture = "btn_blue",
                             .position = ui::InRow(i, 2, 215, {0, y}),
                             .size = {205, 88},
                             .captionKey = buttons[i].captionKey},
                            buttons[i].operation, [press = buttons[i].press] {
                                (Plus::SaveFileManager::Get().*press)();
                            });
}

// Builds the settings window from top to bottom. The y values are written for the window without
// the save's row; adding `up` or `down` shifts them when that row is there, so a new element has
// to take the one that matches its side of the row.
void BuildSettingWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    const Plus::GameSettings& settings = site.settings;
    // Tall enough that the close button stands inside the frame, below the links. The save's
    // row, where there is one, makes it a row taller: what stands above the row moves up by half
    // a row, what stands below it down by half a row.
    const bool saveFiles = site.outside.saveFiles != nullptr;
    // With the save's row the panel grows from 1080 to 1080 + 2 * 45 = 1170, and each half moves
    // 45 away from the middle. That opens 90 units, the same step as between the wide buttons.
    // Without it both offsets are 0.
    const float up = saveFiles ? 45 : 0;
    const float down = -up;
    auto built = ui::NewWindow<Plus::SettingManager>(
        scene, {.panel = {.name = "SettingPanel", .position = {0, 0}, .size = {640, 1080 + 2 * up}},
                .slides = true});
    // Bound by reference and captured that way in the button callbacks below, so the manager has
    // to live as long as the buttons do.
    Plus::SettingManager& manager = built.manager;
    GameObject& panel = built.parts.panel;
    manager.links = settings.links;
    manager.notifications = site.outside.notifications;
    manager.soundon = ui::PicturePath("icon_sound_on");
    manager.soundoff = ui::PicturePath("icon_sound_off");
    manager.musicon = ui::PicturePath("icon_music_on");
    manager.musicoff = ui::PicturePath("icon_music_off");
    manager.noticeon = ui::PicturePath("icon_notice_on");
    manager.noticeoff = ui::PicturePath("icon_notice_off");
    ui::LocalizedLabel(scene, "SettingTitle", panel, "TitleSetting", {0, 372 + up}, {500, 80},
                       theme::kWindowTitle);

    // The switches read in the language's direction: sound first, on the right in Arabic.
    GameObject& switches = ui::Cover(scene, "SettingSwitches", panel);
    // On a layer of its own, so the title and the wide buttons of the panel stay out of the
    // mirrored row.
    switches.AddComponent<engine::RightToLeftRow>();
    // The places 0, 1 and 2 given to the three switches must stay distinct and below the 3 that
    // SwitchButton passes to InRow as the count.
    manager.soundBtn = &SwitchButton(scene, "soundBtn", switches, 0, 250 + up, "TxtSound",
                                     "SettingManager.BtnSound", [&manager] { manager.BtnSound(); });
    manager.musicBtn = &SwitchButton(scene, "musicBtn", switches, 1, 250 + up, "TxtMusic",
                                     "SettingManager.BtnMusic", [&manager] { manager.BtnMusic(); });
    manager.noticeBtn =
        &SwitchButton(scene, "noticeBtn", switches, 2, 250 + up, "TxtNotice",
                      "SettingManager.BtnNotice", [&manager] { manager.BtnNotice(); });

    ui::CaptionedButton(scene, panel, Wide("LanguageBtn", 85 + up, "btn_blue", "TxtLanguage"),
                        "SettingManager.OpenTrans", [&manager] { manager.OpenTrans(); });
    ui::CaptionedButton(scene, panel, Wide("RateBtn", -5 + up, "btn_orange", "TxtRateUs"),
                        "SettingManager.OpenRate", [&manager] { manager.OpenRate(); });
    // Unlike its neighbours this button belongs to another manager, which BuildSharing creates. It
    // is fetched at the press, so the two may be built in either order as long as both exist
    // before the player can tap.
    ui::CaptionedButton(scene, panel, Wide("InviteBtn", -95 + up, "btn_green", "TxtInvite"),
                        "ShareManager.ShareString",
                        [] { Plus::ShareManager::Get().ShareString(); });
    // The row takes neither offset, as it is the middle of the gap: the invite button is then at
    // -95 + 45 = -50 and the privacy button at -185 - 45 = -230, each 90 away from -140.
    if (saveFiles) SaveFileButtons(scene, panel, -140);
    manager.BtnUmp =
        &ui::CaptionedButton(scene, panel, Wide("BtnUmp", -185 + down, "btn_grey", "TxtPrivacy"),
                             "SettingManager.OpenUmp", [&manager] { manager.OpenUmp(); });
    manager.BtnUmp->SetActive(false);  // until the consent step offers the privacy options

    struct Link {
        const char* name;
        const char* captionKey;
        const char* captionText;
        const char* operation;
        void (Plus::SettingManager::*open)();
    };
    // The home page has a caption key to translate, while the service names are given as plain
    // text. The order here decides the place in the grid.
    const Link links[]{
        {"HomePageBtn", "TxtHomePage", "", "SettingManager.HomePage",
         &Plus::SettingManager::HomePage},
        {"FacebookBtn", "", "Facebook", "SettingManager.Facebook", &Plus::SettingManager::Facebook},
        {"TwitterBtn", "", "Twitter", "SettingManager.Twitter", &Plus::SettingManager::Twitter},
        {"TiktokBtn", "", "TikTok", "SettingManager.Tiktok", &Plus::SettingManager::Tiktok},
    };
    // Two by two, read in the language's direction.
    GameObject& linkGrid = ui::Cover(scene, "SettingLinks", panel);
    linkGrid.AddComponent<engine::RightToLeftRow>();
    for (int i = 0; i < 4; ++i) {
        const Link& link = links[i];
        // Cells of 262 by 62 around buttons of 250 by 54 leave 12 units between columns and 8
        // between rows. As above, the callback copies the member pointer out of the local table.
        ui::CaptionedButton(scene, linkGrid,
                            {.name = link.name,
                             .picture = "btn_purple",
                             .position = ui::InGrid(i, 4, 2, {262, 62}, {0, -291 + down}),
                             .size = {250, 54},
                             .captionKey = link.captionKey,
                             .captionText = link.captionText,
                             .caption = kLinkCaption},
                            link.operation, [&manager, open = link.open] { (manager.*open)(); });
    }
    // Moving by `down` keeps the distance to the panel's lower edge the same in both forms: 540 -
    // 446 = 94 without the save's row, 585 - 491 = 94 with it.
    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn",
                     .position = {0, -404 + down},
                     .size = {260, 84},
                     .captionKey = "BtnClose"},
                    "SettingManager.UIHide", [&manager] { manager.UIHide(); });
}

void BuildLanguageWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<Plus::TransManager>(
        scene, {.panel = {.name = "TransPanel", .position = {0, 20}, .size = {700, 1040}},
                .slides = true});
    Plus::TransManager& manager = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "TransTitle", panel, "TxtLanguage", {0, 400}, {540, 80},
                       theme::kWindowTitle);
    // At 680 units high the list holds nine rows, 8 * 76 + 70 = 678, so 36 languages at four a
    // row. A tenth row needs a taller list or a smaller step.
    GameObject& list = ui::Area(scene, "TransList", panel, {0, 20}, {640, 680});
    manager.TransList = &list;
    for (const Plus::LocaleInfo& locale : Plus::AllLocales()) {
        // Dereferenced without a check, so each name in AllLocales() has to be one that
        // LanguageFromName knows.
        const Plus::Language language = *Plus::LanguageFromName(locale.name);
        // The place in the grid comes from the enum's value and not from the loop, so the values
        // have to run from 0 to kLanguageCount - 1 without gaps or repeats, or tiles would leave
        // holes or cover each other.
        const int index = static_cast<int>(language);
        const std::string name(locale.name);
        GameObject& tile = ui::LanguageTile(
            scene, name, list, language,
            ui::InGrid(index, Plus::kLanguageCount, kFlagColumns, kFlagStep), kFlagSize);
        // The picture has to take the pointer, since the Button added next sits on this same
        // object.
        tile.GetComponent<engine::Image>()->raycastTarget = true;
        // Only the operation's name is set here. The other buttons of these windows get a callback
        // as well; this one shares its object with the Flag component, which holds the language.
        tile.AddComponent<engine::Button>().operation = "Flag." + name;  // "Flag.French"
        auto& flag = tile.AddComponent<Flag>();
        flag.language = language;
        // Placed from the tile's top right corner, with the negative offsets moving it inwards. It
        // starts hidden, so no language looks chosen until something turns its mark on.
        flag.mark = &ui::PictureArea(scene, name + "Mark", tile, "icon_check", {-6, -4}, {60, 60},
                                     ui::kTopRight)
                         .gameObject();
        flag.mark->SetActive(false);
    }
    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn", .position = {0, -400}, .captionKey = "BtnClose"},
                    "TransManager.UIHide", [&manager] { manager.UIHide(); });
}

void BuildRateWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<Plus::RateUsManger>(
        scene, {.panel = {.name = "RatePanel", .size = {620, 660}}, .slides = true});
    Plus::RateUsManger& rate = built.manager;
    GameObject& panel = built.parts.panel;
    rate.Link = site.settings.rate.Link;
    rate.review = site.outside.review;
    ui::LocalizedLabel(scene, "RateTitle", panel, "TxtRateUs", {0, 238}, {490, 80},
                       theme::kWindowTitle);
    // Plain pictures without a callback, so tapping a star does nothing by itself. Five of them
    // span 4 * 96 + 84 = 468 units of the 620 wide panel.
    for (int i = 0; i < 5; ++i)
        ui::PictureArea(scene, "RateStar" + std::to_string(i), panel, "star",
                        ui::InRow(i, 5, 96, {0, 130}), {84, 84});
    ui::LocalizedLabel(scene, "RateDetail", panel, "TxtRateDetail", {0, 20}, {500, 110},
                       theme::kPanelText);
    // The store and the in-app review share one place, "never" sits under it and the close
    // button in the corner, so each form of the window shows its buttons without gaps.
    rate.NormalBtn =
        &ui::CaptionedButton(scene, panel, Wide("NormalBtn", -110, "btn_orange", "TxtRate"),
                             "RateUsManger.BtnNormal", [&rate] { rate.BtnNormal(); });
    // Stands exactly where NormalBtn does, so the two must not be shown together. This function
    // hides neither; it hands both pointers to the manager.
    rate.AutoBtn =
        &ui::CaptionedButton(scene, panel, Wide("AutoBtn", -110, "btn_orange", "TxtRate"),
                             "RateUsManger.BtnAuto", [&rate] { rate.BtnAuto(); });
    rate.NeverBtn =
        &ui::CaptionedButton(scene, panel, Wide("NeverBtn", -220, "btn_grey", "BtnNever"),
                             "RateUsManger.BtnNever", [&rate] { rate.BtnNever(); });
    // The manager keeps this pointer as it does those of the other three buttons. The button's
    // outer edges are at 262 + 42 = 304 and 282 + 42 = 324, 6 units inside the panel's 310 and
    // 330.
    rate.CloseBtn = &ui::CloseButton(
        scene, built.parts, panel,
        {.name = "CloseBtn", .picture = "btn_close", .position = {262, 282}, .size = {84, 84}},
        "RateUsManger.BtnClose", [&rate] { rate.BtnClose(); });
}

void BuildLinkWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<Plus::LinkManager>(
        scene, {.panel = {.name = "LinkPanel", .size = {580, 620}}, .slides = true});
    Plus::LinkManager& link = built.manager;
    GameObject& panel = built.parts.panel;
    ui::LocalizedLabel(scene, "LinkTitle", panel, "TxtOpenLink", {0, 222}, {460, 70},
                       theme::kPanelTitle);
    // ImageArea is given a whole path with folder and extension, where PictureArea elsewhere takes
    // a bare picture name.
    link.iconimg =
        &ui::ImageArea(scene, "iconimg", panel, "pictures/icon.png", {0, 50}, {220, 220});
    // Open and close stand side by side at -135 and 135; at 230 wide each, that leaves 40 units
    // between them.
    ui::CaptionedButton(scene, panel,
                        {.name = "OpenLinkBtn",
                         .position = {-135, -200},
                         .size = {230, 88},
                         .captionKey = "BtnOpen"},
                        "LinkManager.OpenLink", [&link] { link.OpenLink(); });
    ui::CloseButton(scene, built.parts, panel,
                    {.name = "CloseBtn",
                     .picture = "btn_grey",
                     .position = {135, -200},
                     .size = {230, 88},
                     .captionKey = "BtnClose"},
                    "LinkManager.UIHide", [&link] { link.UIHide(); });
}

// The builders above are local to this file and are reached through these objects: constructing
// one at program start registers its window, and the HUD's part later builds what has been
// registered. A new window here needs its own line.
const WindowRegistration<Plus::SettingManager> registeredSettings{1100, BuildSettingWindow};
const WindowRegistration<Plus::TransManager> registeredLanguages{1110, BuildLanguageWindow};
const WindowRegistration<Plus::RateUsManger> registeredRate{1120, BuildRateWindow};
const WindowRegistration<Plus::LinkManager> registeredLink{1130, BuildLinkWindow};

}  // namespace

void BuildSharing(Scene& scene, const Plus::GameSettings& settings,
                  const engine::OutsideServices& outside) {
    // Kept as a reference on purpose: a plain `auto` would fill in a copy and leave the scene's
    // manager without its settings.
    auto& share = engine::AddManager<Plus::ShareManager>(scene.CreateObject("ShareManager"));
    share.Gurl = settings.share.Gurl;
    share.GAppID = settings.share.GAppID;
    share.Aurl = settings.share.Aurl;
    share.AAppID = settings.share.AAppID;
    share.share = outside.share;
}

}  // namespace Quillmoor::Zarvok
