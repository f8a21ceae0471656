/*
 * Keeps step verbs by name and builds the standard table once, on first use. Groups are added in a
 * fixed order, so a later group replaces an earlier verb of the same name.
 */
#include "app/script/ScriptVerbs.h"

namespace Quillmoor::Zarvok {

void ScriptVerbs::Add(std::string name, ScriptVerb verb) {
    verbs_.insert_or_assign(std::move(name), std::move(verb));
}

const ScriptVerb* ScriptVerbs::Find(std::string_view name) const {
    const auto found = verbs_.find(name);
    return found == verbs_.end() ? nullptr : &found->second;
}

const ScriptVerbs& StandardScriptVerbs() {
    static const ScriptVerbs verbs = [] {
        ScriptVerbs table;
        AddSessionVerbs(table);
        AddInputVerbs(table);
        AddExpectVerbs(table);
        AddWindowVerbs(table);
        AddAdvertVerbs(table);
        AddAudioVerbs(table);
        return table;
    }();
    return verbs;
}

}  // namespace Quillmoor::Zarvok
