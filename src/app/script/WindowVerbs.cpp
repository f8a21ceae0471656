// Steps about the windows: whether a manager's window is open, waiting for it to open or close,
// and the back key. A window is named by its manager's class, as the window stack knows it.
#include <sstream>

#include "app/MainScene.h"
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/HeadlessGame.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok {
namespace {

bool IsOpen(std::string_view windowClass) { return Popups::Get().IsOpen(windowClass); }

std::string OpenWord(bool open) { return open ? "open" : "closed"; }

ScriptVerb ExpectWindow(bool open) {
    return {.args = {ArgKind::Word}, .run = [open](ScriptSession&, const ScriptStep& step) {
                const std::string& windowClass = step.args[0].text;
                if (IsOpen(windowClass) == open) return StepResult::Held();
                return StepResult::Failed(windowClass + " " + OpenWord(open),
                                          "it " + OpenWord(!open));
            }};
}

ScriptVerb UntilWindow(bool open) {
    return {
        .args = {ArgKind::Word, ArgKind::OptionalSeconds},
        .defaultSeconds = 10,
        .run = [open](ScriptSession& session, const ScriptStep& step) {
            const std::string& windowClass = step.args[0].text;
            const double seconds = step.args[1].number;
            if (session.game().AdvanceUntil([&] { return IsOpen(windowClass) == open; }, seconds))
                return StepResult::Held();
            std::ostringstream within;
            within << windowClass << " " << OpenWord(open) << " within " << seconds << " s";
            return StepResult::Stopped(within.str(), "it still " + OpenWord(!open));
        }};
}

}  // namespace

void AddWindowVerbs(ScriptVerbs& verbs) {
    verbs.Add("expect open", ExpectWindow(true));
    verbs.Add("expect closed", ExpectWindow(false));
    verbs.Add("until open", UntilWindow(true));
    verbs.Add("until closed", UntilWindow(false));
    // As the window's Esc: it closes what the player could close, and does nothing otherwise.
    verbs.Add("back", {.args = {}, .run = [](ScriptSession& session, const ScriptStep&) {
                           PressBack(session.game().scene());
                           return StepResult::Held();
                       }});
}

}  // namespace Quillmoor::Zarvok
