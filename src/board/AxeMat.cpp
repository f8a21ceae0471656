/*
 * Answers what stands on a mat by looking up a component on its first child at each call, so there
 * is no stored occupant to keep in step, and switches the background together with isMatch, which
 * also sets the mat's capture radius.
 */
#include "board/AxeMat.h"

#include "board/Axe.h"
#include "board/AxeBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

Axe* AxeMat::GetAxe() const {
    engine::GameObject* first = gameObject().GetChild(0);
    return first ? first->GetComponent<Axe>() : nullptr;
}

AxeBox* AxeMat::GetBox() const {
    engine::GameObject* first = gameObject().GetChild(0);
    return first ? first->GetComponent<AxeBox>() : nullptr;
}

bool AxeMat::IsEmpty() const { return gameObject().childCount() == 0; }

void AxeMat::SetNormalBG() {
    if (matImage) matImage->sprite = normalImage;
    isMatch = false;
}

void AxeMat::SetMatchBG() {
    if (matImage) matImage->sprite = matchImage;
    isMatch = true;
}

void AxeMat::OnCloned(const engine::CloneMap& map) { map.Remap(matImage); }

}  // namespace Quillmoor::Zarvok
