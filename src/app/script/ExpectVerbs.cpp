// Expectations about what the game stored and what it shows. A text or a flag is found by the
// game's own names, CLASS.FIELD: the object named FIELD under the object named CLASS, where the
// builders put each manager on a holder named after its class and name every label and part after
// the field that points to it. So a new window is reachable from scripts with no list to edit.
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/GameObject.h"
#include "platform/HeadlessGame.h"
#include "platform/Preferences.h"
#include "platform/Ui.h"

namespace Quillmoor::Zarvok {
namespace {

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

StepResult ExpectSave(ScriptSession& session, const ScriptStep& step) {
    const std::string& key = step.args[0].text;
    const std::string& value = step.args[1].text;
    const std::string expected = key + " stored as " + Quoted(value);
    for (const auto& entry : session.game().prefs().AllEntries()) {
        if (entry.key != key) continue;
        const std::string stored = entry.isInt ? std::to_string(entry.intValue) : entry.stringValue;
        return stored == value ? StepResult::Held() : StepResult::Failed(expected, Quoted(stored));
    }
    return StepResult::Failed(expected, "no such key");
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
}

}  // namespace Quillmoor::Zarvok
