// Steps of the session itself: the launch header, the passing of time, leaving and quitting.
#include <charconv>

#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/HeadlessGame.h"

namespace Quillmoor::Zarvok {

void AddSessionVerbs(ScriptVerbs& verbs) {
    verbs.Add("start-time", {.args = {ArgKind::Time},
                             .place = VerbPlace::Header,
                             .run = [](ScriptSession& session, const ScriptStep& step) {
                                 session.options().startTime = step.args[0].number;
                                 return StepResult::Held();
                             }});
    verbs.Add("seed", {.args = {ArgKind::Seed},
                       .place = VerbPlace::Header,
                       .run = [](ScriptSession& session, const ScriptStep& step) {
                           const std::string& text = step.args[0].text;
                           std::from_chars(text.data(), text.data() + text.size(),
                                           session.options().seed);
                           return StepResult::Held();
                       }});
    verbs.Add("language", {.args = {ArgKind::Word},
                           .place = VerbPlace::Header,
                           .run = [](ScriptSession& session, const ScriptStep& step) {
                               session.options().language = step.args[0].text;
                               return StepResult::Held();
                           }});
    verbs.Add("wait", {.args = {ArgKind::Seconds},
                       .run = [](ScriptSession& session, const ScriptStep& step) {
                           session.game().Advance(step.args[0].number);
                           return StepResult::Held();
                       }});
    // Frames of the headless game's fixed length (1/60 s), as a recording counts them.
    verbs.Add("frames",
              {.args = {ArgKind::Count}, .run = [](ScriptSession& session, const ScriptStep& step) {
                   session.game().RunFrames(static_cast<int>(step.args[0].number));
                   return StepResult::Held();
               }});
    verbs.Add("background", {.args = {ArgKind::Seconds},
                             .run = [](ScriptSession& session, const ScriptStep& step) {
                                 session.game().LeaveForeground(step.args[0].number);
                                 return StepResult::Held();
                             }});
    verbs.Add("quit", {.args = {},
                       .effect = VerbEffect::Quits,
                       .run = [](ScriptSession& session, const ScriptStep&) {
                           session.Quit();
                           return StepResult::Held();
                       }});
    verbs.Add("start", {.args = {ArgKind::OptionalDelay},
                        .place = VerbPlace::Quit,
                        .effect = VerbEffect::Starts,
                        .run = [](ScriptSession& session, const ScriptStep& step) {
                            session.StartAgain(step.args[0].number);
                            return StepResult::Held();
                        }});
}

}  // namespace Quillmoor::Zarvok
