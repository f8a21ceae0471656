// Steps that script the stand-in outside services of the headless game: whether later loads fill,
// closing the video now showing, the answer the consent form will give, what the game asked of
// them, and whether the machine has a browser for the links.
#include <string>

#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/services/standin/StandInAdverts.h"
#include "platform/services/standin/StandInConsent.h"

namespace Quillmoor::Zarvok {
namespace {

using engine::StandInAdverts;
using engine::StandInConsent;

// Given as the expected half of a result when Find() returns null, so the step reports this text
// against "none".
constexpr const char* kNoStandIns = "a game on the stand-in services";

StepResult SetFill(bool fill) {
    StandInAdverts* adverts = StandInAdverts::Find();
    if (!adverts) return StepResult::Stopped(kNoStandIns, "none");
    adverts->fill = fill;
    return StepResult::Held();
}

StepResult SetAnswer(StandInConsent::Answer answer) {
    StandInConsent* consent = StandInConsent::Find();
    if (!consent) return StepResult::Stopped(kNoStandIns, "none");
    consent->scriptedAnswer = answer;
    return StepResult::Held();
}

// Wraps a call that needs neither session nor arguments as a verb. `run` is captured by value
// because the caller's function object is gone by the time a script plays the step.
ScriptVerb Running(std::function<StepResult()> run) {
    return {.args = {}, .run = [run](ScriptSession&, const ScriptStep&) { return run(); }};
}

StepResult AbortVideo(ScriptSession& session) {
    if (StandInAdverts* adverts = StandInAdverts::Find(); !adverts || !adverts->AbortShowing())
        return StepResult::Stopped("a video showing", "none");
    session.game().RunFrames(1);  // the close reaches the game through its main-thread queue
    return StepResult::Held();
}

// Puts a comma before each unit once there is text: "a" and "b" give "a,b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& units) {
    std::string text;
    for (const std::string& unit : units) text += (text.empty() ? "" : ",") + unit;
    return text;
}

// Compares the whole joined list, so order, repeats and blanks count: after requests "a" then "b",
// "a,b" holds while "b,a" and "a, b" fail. To expect no requests at all, a script writes a pair of
// quotes with nothing between them, since the parser refuses a missing text.
StepResult ExpectRequests(const ScriptStep& step) {
    const StandInAdverts* adverts = StandInAdverts::Find();
    if (!adverts) return StepResult::Failed(kNoStandIns, "none");
    const std::string asked = Joined(adverts->requests());
    const std::string& expected = step.args[0].text;
    if (asked == expected) return StepResult::Held();
    return StepResult::Failed("video requests " + expected, asked.empty() ? "none" : asked);
}

// Spells out all five flags, so a failure shows which of them differ.
std::string FlagsText(const engine::MediationConsent& flags) {
    const auto word = [](bool on) { return on ? "true" : "false"; };
    return std::string("consent ") + word(flags.hasUserConsent) + ", age-restricted " +
           word(flags.isAgeRestrictedUser) + ", do not sell " + word(flags.doNotSell) + ", gdpr " +
           word(flags.gdprConsent) + ", privacy " + word(flags.privacyConsent);
}

StepResult ExpectMediation(const ScriptStep& step) {
    const std::string& word = step.args[0].text;
    // The parser accepts any single word here, so a wrong one is caught only when the step is
    // played.
    if (word != "agree" && word != "disagree") return StepResult::Failed("agree or disagree", word);
    const StandInConsent* consent = StandInConsent::Find();
    if (!consent) return StepResult::Failed(kNoStandIns, "none");
    const auto& passed = consent->flagsPassed();
    if (passed.empty()) return StepResult::Failed(word + " flags", "no flags passed yet");
    // Only the latest flags are judged, whatever was passed earlier. The empty check above must
    // stay ahead of back(), which needs at least one element.
    const engine::MediationConsent& last = passed.back();
    // For "disagree" this is false, so doNotSell must be true and the other four flags false.
    const bool agreed = word == "agree";
    // Consent given, data not for sale only when refused, and never marked age-restricted.
    const bool all = last.hasUserConsent == agreed && !last.isAgeRestrictedUser &&
                     last.doNotSell == !agreed && last.gdprConsent == agreed &&
                     last.privacyConsent == agreed;
    if (all) return StepResult::Held();
    return StepResult::Failed(word + " flags", FlagsText(last));
}

}  // namespace

// The parser joins a line's first two words with one space before looking them up, so two-word
// names must be written here with exactly one space.
void AddAdvertVerbs(ScriptVerbs& verbs) {
    // Each pass adds one verb with its own copy of `available`; a reference would dangle once the
    // loop ends.
    for (const bool available : {true, false})
        verbs.Add(available ? "browser found" : "browser none",
                  {.args = {}, .run = [available](ScriptSession& session, const ScriptStep&) {
                       session.game().device().SetBrowserAvailable(available);
                       return StepResult::Held();
                   }});
    verbs.Add("adverts fill", Running([] { return SetFill(true); }));
    verbs.Add("adverts nofill", Running([] { return SetFill(false); }));
    verbs.Add("video abort", {.args = {}, .run = [](ScriptSession& session, const ScriptStep&) {
                                  return AbortVideo(session);
                              }});
    verbs.Add("consent agree", Running([] { return SetAnswer(StandInConsent::Answer::Agree); }));
    verbs.Add("consent disagree",
              Running([] { return SetAnswer(StandInConsent::Answer::Disagree); }));
    verbs.Add("consent unknown", Running([] { return SetAnswer(StandInConsent::Answer::None); }));
    // Rest takes everything to the end of the line as one argument, so the list reaches
    // ExpectRequests uncut.
    verbs.Add("expect requests",
              {.args = {ArgKind::Rest},
               .run = [](ScriptSession&, const ScriptStep& step) { return ExpectRequests(step); }});
    verbs.Add("expect mediation",
              {.args = {ArgKind::Word}, .run = [](ScriptSession&, const ScriptStep& step) {
                   return ExpectMediation(step);
               }});
}

}  // namespace Quillmoor::Zarvok
