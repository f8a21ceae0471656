/*
 * Fills a promoted app's button and takes its press to the link window. SetInfo keeps the record
 * that OpenLinkNotice reads later, so it has to run before a press can pass on an address.
 */
#include "shell/AppButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "shell/LinkManager.h"

namespace Quillmoor::Plus {

void AppButton::Awake() {
    if (btn != nullptr) btn->onClick = [this] { OpenLinkNotice(); };
}

// Remaps the three pointers to the copy's own parts; otherwise SetInfo on a copy would change the
// original's label and icon.
void AppButton::OnCloned(const engine::CloneMap& map) {
    map.Remap(img);
    map.Remap(text);
    map.Remap(btn);
}

void AppButton::SetInfo(const AppInfo& app) {
    _info = app;
    if (text != nullptr) text->SetText(app.name);
    if (img == nullptr) return;
    const engine::Resources* resources = scene().services().resources;
    const bool found = resources != nullptr && resources->Exists(app.icon);
    if (!found)
        scene().log().Error("Promoted apps: the icon \"" + app.icon + "\" of \"" + app.name +
                            "\" is not in the game's resources; its button shows no icon");
    img->sprite = found ? app.icon : std::string();
    img->SetEnabled(found);
}

void AppButton::OpenLinkNotice() {
    scene().log().Info("!!!!!!!!!!!!!!!!!!!!!tap");
    LinkManager& link = LinkManager::Get();
    link.UIShow();
    link.SetLink(_info.aaddres);
    if (img != nullptr) link.SetImg(*img);
}

}  // namespace Quillmoor::Plus
