// Steps a player's hands make: presses of buttons, drags of board objects, and the raw pointer
// steps of a recorded session.
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"

namespace Quillmoor::Zarvok {
namespace {

// "mat:N": the mat of that board index, or nothing (with why) when the board has no such mat.
AxeMat* MatOf(const ScriptArg& target, std::string& missing) {
    const auto& board = AxeMatsManager::Get();
    const std::size_t index = static_cast<std::size_t>(target.number);
    if (index < board.axeMatsList.size()) return board.axeMatsList[index];
    missing = "a board of " + std::to_string(board.axeMatsList.size()) + " mats";
    return nullptr;
}

bool IsMat(const ScriptArg& target) { return target.text.starts_with("mat:"); }

// A shown object by name (a hidden one has no place on screen to take or drop).
engine::GameObject* ShownObject(engine::Scene& scene, const ScriptArg& name, std::string& missing) {
    engine::GameObject* object = scene.Find(name.text);
    if (!object) missing = "no active object of that name";
    return object;
}

// What a drag picks up: the axe on a mat, or an object by name.
engine::GameObject* DragSource(engine::Scene& scene, const ScriptArg& from, std::string& missing) {
    if (!IsMat(from)) return ShownObject(scene, from, missing);
    AxeMat* mat = MatOf(from, missing);
    if (!mat) return nullptr;
    if (Axe* axe = mat->GetAxe()) return &axe->gameObject();
    missing = mat->GetBox() ? "a closed box" : "an empty mat";
    return nullptr;
}

// Where a drag drops: a mat, or an object by name.
engine::GameObject* DragTarget(engine::Scene& scene, const ScriptArg& to, std::string& missing) {
    if (!IsMat(to)) return ShownObject(scene, to, missing);
    AxeMat* mat = MatOf(to, missing);
    return mat ? &mat->gameObject() : nullptr;
}

StepResult Drag(ScriptSession& session, const ScriptStep& step) {
    engine::Scene& scene = session.game().scene();
    const ScriptArg& from = step.args[0];
    const ScriptArg& to = step.args[1];
    std::string missing;
    engine::GameObject* source = DragSource(scene, from, missing);
    if (!source)
        return StepResult::Stopped((IsMat(from) ? "an axe on " : "an object ") + from.text,
                                   missing);
    engine::GameObject* target = DragTarget(scene, to, missing);
    if (!target) return StepResult::Stopped("a place to drop on at " + to.text, missing);
    if (!session.game().DragTo(*source, target->position()))
        return StepResult::Stopped(from.text + " to take the drag",
                                   "a board that refused it (a window open?)");
    return StepResult::Held();
}

StepResult Press(ScriptSession& session, const ScriptStep& step) {
    const std::string& what = step.args[0].text;
    const bool byOperation = what.find('.') != std::string::npos;
    const bool pressed =
        byOperation ? session.game().PressOperation(what) : session.game().Press(what);
    if (pressed) return StepResult::Held();
    return StepResult::Stopped(
        std::string(byOperation ? "an active button for " : "an active button named ") + what,
        "none that takes the tap");
}

using PointerCall = void (engine::Scene::*)(engine::Vec2);

ScriptVerb PointerVerb(PointerCall call) {
    return {.args = {ArgKind::Coordinate, ArgKind::Coordinate},
            .run = [call](ScriptSession& session, const ScriptStep& step) {
                (session.game().scene().*call)({static_cast<float>(step.args[0].number),
                                                static_cast<float>(step.args[1].number)});
                return StepResult::Held();
            }};
}

}  // namespace

void AddInputVerbs(ScriptVerbs& verbs) {
    verbs.Add("press", {.args = {ArgKind::Word}, .run = Press});
    verbs.Add("drag", {.args = {ArgKind::Target, ArgKind::Target}, .run = Drag});
    // The pointer in the scene's screen pixels, taken at the next frame, as the window's mouse
    // and touch arrive.
    verbs.Add("touch-down", PointerVerb(&engine::Scene::PointerDown));
    verbs.Add("touch-move", PointerVerb(&engine::Scene::PointerMove));
    verbs.Add("touch-up", PointerVerb(&engine::Scene::PointerUp));
    verbs.Add("touch-cancel", PointerVerb(&engine::Scene::PointerCancel));
}

}  // namespace Quillmoor::Zarvok
