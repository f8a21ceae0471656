// Steps of the session itself: the launch header, the passing of time, leaving and quitting, and
// the save edited while the game is closed, and pictures of what the game shows.
#include <charconv>
#include <limits>
#include <optional>

#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"

namespace Quillmoor::Zarvok {

namespace {

// Takes the text only when all of it is one number that fits an int: "12" gives 12, while "",
// "12a", "1.5" and "+5" give nothing, and so does 3000000000, which a long long holds but an int
// does not.
std::optional<int> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// A key keeps the kind it is stored as; a new key holding a whole number is stored as one.
StepResult SetSave(ScriptSession& session, const ScriptStep& step) {
    // The session keeps the game that quit, so its store is still at hand. The verb's place is
    // Quit, so no running game can save over the edit.
    engine::Preferences& store = session.game().prefs();
    const std::string& key = step.args[0].text;
    const std::string& value = step.args[1].text;
    // A key that is not found leaves this false, so a new key is judged by its value alone.
    bool storedAsText = false;
    for (const auto& entry : store.AllEntries())
        if (entry.key == key) storedAsText = !entry.isInt;
    // A key stored as text is not parsed: "007" stays "007" instead of becoming the number 7.
    const std::optional<int> number = storedAsText ? std::nullopt : WholeNumber(value);
    // An integer key refuses text and stops the script, since later steps count on the edit. A new
    // key passes this test with any value and becomes text when that is no whole number.
    if (!storedAsText && store.HasKey(key) && !number)
        return StepResult::Stopped(key + " set to a whole number, as it is stored",
                                   "\"" + value + "\"");
    if (number)
        store.SetInt(key, *number);
    else
        store.SetString(key, value);
    // The flush made by a quit came before this edit, so the edit needs its own before the next
    // start opens the store again.
    store.Flush();
    return StepResult::Held();
}

}  // namespace

// The parser has checked the arguments against each verb's args, which is why the functions index
// step.args without looking at its size. Verbs that name no place get the default, Running.
void AddSessionVerbs(ScriptVerbs& verbs) {
    verbs.Add("start-time", {.args = {ArgKind::Time},
                             .place = VerbPlace::Header,
                             .run = [](ScriptSession& session, const ScriptStep& step) {
                                 // Read by the first start only; a later start counts from the
                                 // moment of the quit.
                                 session.options().startTime = step.args[0].number;
                                 return StepResult::Held();
                             }});
    verbs.Add("seed", {.args = {ArgKind::Seed},
                       .place = VerbPlace::Header,
                       .run = [](ScriptSession& session, const ScriptStep& step) {
                           // The seed is read again from its text because the parsed number is a
                           // double, exact for whole numbers only up to 2^53: 9007199254740993
                           // would come back as 9007199254740992.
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
                   // Count admits only whole numbers from 1, so the cast drops no fraction; 90
                   // frames make 1.5 s.
                   session.game().RunFrames(static_cast<int>(step.args[0].number));
                   return StepResult::Held();
               }});
    verbs.Add("background", {.args = {ArgKind::Seconds},
                             .run = [](ScriptSession& session, const ScriptStep& step) {
                                 session.game().LeaveForeground(step.args[0].number);
                                 return StepResult::Held();
                             }});
    // A picture for the documentation, drawn as the window would draw this moment.
    verbs.Add("screenshot",
              {.args = {ArgKind::Rest}, .run = [](ScriptSession& session, const ScriptStep& step) {
                   std::string error;
                   if (session.TakePicture(step.args[0].text, error)) return StepResult::Held();
                   // Failed, not Stopped: a missing picture does not change what the later steps
                   // act on.
                   return StepResult::Failed("a picture in " + step.args[0].text, error);
               }});
    verbs.Add("quit", {.args = {},
                       .effect = VerbEffect::Quits,
                       .run = [](ScriptSession& session, const ScriptStep&) {
                           session.Quit();
                           return StepResult::Held();
                       }});
    // The process killed between two frames: only what the game had committed is stored.
    verbs.Add("kill", {.args = {},
                       .effect = VerbEffect::Quits,
                       .run = [](ScriptSession& session, const ScriptStep&) {
                           session.Kill();
                           return StepResult::Held();
                       }});
    verbs.Add("set save",
              {.args = {ArgKind::Word, ArgKind::Rest}, .place = VerbPlace::Quit, .run = SetSave});
    verbs.Add("start", {.args = {ArgKind::OptionalDelay},
                        .place = VerbPlace::Quit,
                        .effect = VerbEffect::Starts,
                        .run = [](ScriptSession& session, const ScriptStep& step) {
                            // A delay left out is 0, so the new game starts at the moment of the
                            // quit; "+3600" starts it an hour later.
                            session.StartAgain(step.args[0].number);
                            return StepResult::Held();
                        }});
}

}  // namespace Quillmoor::Zarvok
