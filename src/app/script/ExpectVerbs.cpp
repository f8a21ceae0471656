// Expectations about what the game stored and what it shows, and waits for what play brings. A text
// or a flag is found by the game's own names, CLASS.FIELD: the object named FIELD under the object
// named CLASS, where the builders put each manager on a holder named after its class and name every
// label and part after the field that points to it. So a new window is reachable from scripts with
// no list to edit.
#include <functional>
#include <optional>
#include <sstream>

#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {
namespace {

// A text or a stored value that comes with play (a counter filling up) may take many minutes of
// game time; an hour of it plays in well under a second.
constexpr double kUntilPlaySeconds = 3600;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

engine::GameObject* FindUnder(engine::GameObject& object, std::string_view name) {
    if (object.destroyed()) return nullptr;
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (engine::GameObject* found = FindUnder(*object.GetChild(i), name)) return found;
    return nullptr;
}

// CLASS.FIELD → the field's object, active or not; `missing` says why there is none.
engine::GameObject* FieldObject(engine::Scene& scene, std::string_view member,
                                std::string& missing) {
    const std::size_t dot = member.find('.');
    const std::string_view owner = member.substr(0, dot), field = member.substr(dot + 1);
    engine::GameObject* root = scene.FindIncludingInactive(owner);
    if (!root) {
        missing = "no object " + std::string(owner);
        return nullptr;
    }
    engine::GameObject* found = FindUnder(*root, field);
    if (!found) missing = "no " + std::string(field) + " under " + std::string(owner);
    return found;
}

// What the store holds under `key` in the words of a script (whole numbers in decimal).
std::optional<std::string> StoredText(const engine::Preferences& store, std::string_view key) {
    for (const auto& entry : store.AllEntries())
        if (entry.key == key)
            return entry.isInt ? std::to_string(entry.intValue) : entry.stringValue;
    return std::nullopt;
}

StepResult ExpectSave(ScriptSession& session, const ScriptStep& step) {
    const std::string& key = step.args[0].text;
    const std::string& value = step.args[1].text;
    const std::optional<std::string> stored = StoredText(session.game().prefs(), key);
    if (!stored) return StepResult::Failed(key + " stored as " + Quoted(value), "no such key");
    return *stored == value
               ? StepResult::Held()
               : StepResult::Failed(key + " stored as " + Quoted(value), Quoted(*stored));
}

StepResult ExpectText(ScriptSession& session, const ScriptStep& step) {
    const std::string& member = step.args[0].text;
    const std::string& text = step.args[1].text;
    const std::string expected = member + " showing " + Quoted(text);
    std::string missing;
    engine::GameObject* object = FieldObject(session.game().scene(), member, missing);
    if (!object) return StepResult::Failed(expected, missing);
    const auto* label = object->GetComponent<engine::Text>();
    if (!label) return StepResult::Failed(expected, "an object without a text");
    if (!object->activeInHierarchy())
        return StepResult::Failed(expected, "a hidden text " + Quoted(label->text()));
    return label->text() == text ? StepResult::Held()
                                 : StepResult::Failed(expected, Quoted(label->text()));
}

// `shown`: the field's object is active in the hierarchy; otherwise that it is not.
StepResult ExpectShown(ScriptSession& session, const ScriptStep& step, bool shown) {
    const std::string& member = step.args[0].text;
    const std::string expected = member + (shown ? " active" : " hidden");
    std::string missing;
    engine::GameObject* object = FieldObject(session.game().scene(), member, missing);
    if (!object) return StepResult::Failed(expected, missing);
    if (object->activeInHierarchy() == shown) return StepResult::Held();
    return StepResult::Failed(expected, shown ? "it hidden" : "it shown");
}

// Runs frames until `holds` finds the field's object as wanted, at most `seconds`; a field that
// does not exist stops at once.
StepResult UntilField(ScriptSession& session, const std::string& member, double seconds,
                      const std::string& expected,
                      const std::function<bool(engine::GameObject&)>& holds) {
    std::string missing;
    engine::GameObject* object = FieldObject(session.game().scene(), member, missing);
    if (!object) return StepResult::Stopped(expected, missing);
    if (session.game().AdvanceUntil([&] { return holds(*object); }, seconds))
        return StepResult::Held();
    std::ostringstream within;
    within << expected << " within " << seconds << " s";
    return StepResult::Stopped(within.str(), "it did not");
}

StepResult UntilActive(ScriptSession& session, const ScriptStep& step) {
    return UntilField(session, step.args[0].text, step.args[1].number,
                      step.args[0].text + " active",
                      [](engine::GameObject& object) { return object.activeInHierarchy(); });
}

StepResult UntilText(ScriptSession& session, const ScriptStep& step) {
    const std::string& text = step.args[1].text;
    return UntilField(session, step.args[0].text, kUntilPlaySeconds,
                      step.args[0].text + " showing " + Quoted(text),
                      [&text](engine::GameObject& object) {
                          const auto* label = object.GetComponent<engine::Text>();
                          return label && object.activeInHierarchy() && label->text() == text;
                      });
}

StepResult UntilSave(ScriptSession& session, const ScriptStep& step) {
    const std::string& key = step.args[0].text;
    const std::string& value = step.args[1].text;
    const engine::Preferences& store = session.game().prefs();
    if (session.game().AdvanceUntil([&] { return StoredText(store, key) == value; },
                                    kUntilPlaySeconds))
        return StepResult::Held();
    std::ostringstream within;
    within << key << " stored as " << Quoted(value) << " within " << kUntilPlaySeconds << " s";
    const std::optional<std::string> stored = StoredText(store, key);
    return StepResult::Stopped(within.str(), stored ? Quoted(*stored) : "no such key");
}

}  // namespace

void AddExpectVerbs(ScriptVerbs& verbs) {
    // After a quit the store is still there to read.
    verbs.Add(
        "expect save",
        {.args = {ArgKind::Word, ArgKind::Rest}, .place = VerbPlace::Anywhere, .run = ExpectSave});
    verbs.Add("expect text", {.args = {ArgKind::Member, ArgKind::Rest}, .run = ExpectText});
    verbs.Add("expect active", {.args = {ArgKind::Member},
                                .run = [](ScriptSession& session, const ScriptStep& step) {
                                    return ExpectShown(session, step, true);
                                }});
    verbs.Add("expect hidden", {.args = {ArgKind::Member},
                                .run = [](ScriptSession& session, const ScriptStep& step) {
                                    return ExpectShown(session, step, false);
                                }});
    verbs.Add("until active", {.args = {ArgKind::Member, ArgKind::OptionalSeconds},
                               .defaultSeconds = 10,
                               .run = UntilActive});
    verbs.Add("until text", {.args = {ArgKind::Member, ArgKind::Rest}, .run = UntilText});
    verbs.Add("until save", {.args = {ArgKind::Word, ArgKind::Rest}, .run = UntilSave});
}

}  // namespace Quillmoor::Zarvok
