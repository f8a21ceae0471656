// Steps about what the game plays: whether a player's source is muted, which track it plays, and
// whether the latest play of a clip was heard. A player is named by the object its source is on
// (SoundManager, MusicManager); clips by their resource path (sounds/button).
#include "app/script/ScriptSession.h"
#include "app/script/ScriptVerbs.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {
namespace {

// Gives null both for a missing object and for one without a source, so the callers report the two
// cases alike. Inactive objects are searched too.
const engine::AudioSource* SourceOf(ScriptSession& session, const std::string& owner) {
    const engine::GameObject* object = session.game().scene().FindIncludingInactive(owner);
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

// Builds both the muted and the unmuted check. The verb reads the source as it stands and runs no
// frames, so a change still to come is not waited for.
ScriptVerb ExpectMuted(bool muted) {
    return {.args = {ArgKind::Word},
            .run = [muted](ScriptSession& session, const ScriptStep& step) {
                const std::string& owner = step.args[0].text;
                const std::string expected = owner + (muted ? " muted" : " unmuted");
                const engine::AudioSource* source = SourceOf(session, owner);
                if (!source) return StepResult::Failed(expected, "no audio source on " + owner);
                if (source->mute() == muted) return StepResult::Held();
                // Reached only when the state differs from the wanted one, so the opposite word is
                // the true state.
                return StepResult::Failed(expected, muted ? "it unmuted" : "it muted");
            }};
}

StepResult ExpectPlaying(ScriptSession& session, const ScriptStep& step) {
    const std::string& owner = step.args[0].text;
    const std::string& clip = step.args[1].text;
    const std::string expected = owner + " playing " + clip;
    const engine::AudioSource* source = SourceOf(session, owner);
    if (!source) return StepResult::Failed(expected, "no audio source on " + owner);
    // Checked ahead of the clip, so a source that is not playing fails even when its clip matches.
    if (!source->isPlaying()) return StepResult::Failed(expected, "nothing playing");
    if (source->clip != clip) return StepResult::Failed(expected, source->clip);
    return StepResult::Held();
}

// Judges the newest play of the clip alone. If sounds/button was played audibly and then silently,
// "expect heard" fails with "it silent" and "expect unheard" holds.
ScriptVerb ExpectHeard(bool heard) {
    return {.args = {ArgKind::Word},
            .run = [heard](ScriptSession& session, const ScriptStep& step) {
                const std::string& clip = step.args[0].text;
                const std::string expected = clip + (heard ? " heard" : " played silently");
                const auto& events = session.game().audio().events();
                // Walks from the newest event back; the first one with this clip decides, and
                // plays of other clips are passed over.
                for (auto event = events.rbegin(); event != events.rend(); ++event) {
                    if (event->clip != clip) continue;
                    if (event->audible == heard) return StepResult::Held();
                    return StepResult::Failed(expected, heard ? "it silent" : "it heard");
                }
                // A clip without any play fails both forms, so "expect unheard" is not the plain
                // opposite of "expect heard": it needs a silent play.
                return StepResult::Failed(expected, "it never played");
            }};
}

}  // namespace

void AddAudioVerbs(ScriptVerbs& verbs) {
    verbs.Add("expect muted", ExpectMuted(true));
    verbs.Add("expect unmuted", ExpectMuted(false));
    verbs.Add("expect playing", {.args = {ArgKind::Word, ArgKind::Word}, .run = ExpectPlaying});
    verbs.Add("expect heard", ExpectHeard(true));
    verbs.Add("expect unheard", ExpectHeard(false));
}

}  // namespace Quillmoor::Zarvok
