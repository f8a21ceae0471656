/*
 * Turns a script's text into steps with checked arguments, or into a list of faults, without
 * playing anything. ParseScript cuts the text into lines and hands them to one LineReader, which
 * finds the verb, checks that it may stand there and reads each argument by the kind the verb
 * declares. The reader remembers the first step and the last quit, so lines must reach the same
 * reader in order. A bad line adds one fault and no step, and reading goes on, so a single pass
 * gathers the faults of the whole script.
 */
#include "app/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/script/ScriptVerbs.h"
#include "platform/engine/WallClock.h"

namespace Quillmoor::Zarvok {
namespace {

// Longer stretches are surely typing mistakes, and would overflow nothing but patience.
constexpr double kMaxSeconds = 1e9;
// Bounds counts and mat indexes; whole numbers of this size pass through a double without
// rounding.
constexpr double kMaxCount = 1e9;
constexpr std::string_view kBlanks = " \t";

// Views into the line, valid only while its text lives. The offset lets a Rest argument be cut
// from the line itself.
struct Word {
    std::string_view text;
    std::size_t end = 0;  // offset just past it in the line
};

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this return an all-blank text would make substr throw, as npos lies past its end.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
        // The last word has no blank after it; min turns npos into the line's length.
        const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        words.push_back({line.substr(at, end - at), end});
        at = end;
    }
    return words;
}

// The whole text must be a number, so "1.5s" is refused. from_chars also reads "inf" and "nan",
// which the finite test turns away.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reading into an unsigned integer refuses "-1" and "1.5", and a value beyond 64 bits comes back
// as an error.
std::optional<double> ReadWhole(std::string_view text, double least, double most) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || double(value) < least ||
        double(value) > most)
        return std::nullopt;
    return static_cast<double>(value);
}

std::optional<double> ReadSeconds(std::string_view text) {
    const auto value = ReadNumber(text);
    if (!value || *value < 0 || *value > kMaxSeconds) return std::nullopt;
    return value;
}

const char* Describe(ArgKind kind) {
    switch (kind) {
        case ArgKind::Seconds:
        case ArgKind::OptionalSeconds:
            return "seconds (a number from 0)";
        case ArgKind::OptionalDelay:
            return "+SECONDS";
        case ArgKind::Count:
            return "a whole number from 1";
        case ArgKind::Coordinate:
            return "a coordinate";
        case ArgKind::Seed:
            return "a seed (a whole number from 0)";
        case ArgKind::Time:
            return "a local time like 2026-03-05T10:00:00";
        case ArgKind::Word:
            return "a name";
        case ArgKind::Member:
            return "CLASS.NAME";
        case ArgKind::Target:
            return "mat:N or an object name";
        case ArgKind::Rest:
            return "a text";
    }
    return "an argument";
}

// An optional argument may be missing only at the end of the line; a word standing in its place
// must still fit the kind.
bool Optional(ArgKind kind) {
    return kind == ArgKind::OptionalSeconds || kind == ArgKind::OptionalDelay;
}

// The argument's value, or nothing when `text` does not fit its kind.
std::optional<ScriptArg> ReadArg(ArgKind kind, std::string_view text) {
    ScriptArg arg{std::string(text)};
    // Starts as 0 rather than empty, so kinds without a number pass the test at the end; a reader
    // that refuses the text empties it.
    std::optional<double> number = 0;
    switch (kind) {
        case ArgKind::Seconds:
        case ArgKind::OptionalSeconds:
            number = ReadSeconds(text);
            break;
        case ArgKind::OptionalDelay:
            // The sign is cut off first because from_chars takes no leading plus: "+2.5" gives
            // 2.5, and "2.5" is refused.
            number = text.starts_with('+') ? ReadSeconds(text.substr(1)) : std::nullopt;
            break;
        case ArgKind::Count:
            number = ReadWhole(text, 1, kMaxCount);
            break;
        case ArgKind::Coordinate:
            number = ReadNumber(text);
            break;
        case ArgKind::Seed:
            number = ReadWhole(text, 0, HUGE_VAL);  // the verb reads the text: a double rounds
            break;
        case ArgKind::Time:
            number = engine::ParseIsoLocalTime(text);
            break;
        case ArgKind::Word:
            break;
        case ArgKind::Member: {
            // Exactly one dot with text on both sides: "A.b" passes, while ".b", "A." and "A.b.c"
            // do not. FieldObject splits at that dot without checking again.
            const std::size_t dot = text.find('.');
            if (dot == 0 || dot == std::string_view::npos || dot + 1 == text.size() ||
                text.find('.', dot + 1) != std::string_view::npos)
                return std::nullopt;
            break;
        }
        case ArgKind::Target:
            // "mat:3" gives 3 and keeps its full text, by which the drag step tells mats from
            // objects. Other names pass with 0.
            if (text.starts_with("mat:")) number = ReadWhole(text.substr(4), 0, kMaxCount);
            break;
        case ArgKind::Rest:
            // Quotes protect blanks at the ends, which Trim would cut. The size test keeps a lone
            // quote from counting as both ends.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                arg.text = std::string(text.substr(1, text.size() - 2));
            break;
    }
    if (!number) return std::nullopt;
    arg.number = *number;
    return arg;
}

// Keeps references to the verbs and the result and a view of the file name, so all three must
// outlive it.
class LineReader {
public:
    LineReader(std::string_view file, const ScriptVerbs& verbs, ParsedScript& out)
        : file_(file), verbs_(verbs), out_(out) {}

    void Read(std::string_view line, int number) {
        line_ = number;
        const std::vector<Word> words = SplitWords(line);
        if (words.empty() || words[0].text.starts_with('#')) return;
        std::size_t used = 1;
        const ScriptVerb* verb = nullptr;
        std::string name;
        // The two-word name goes first, so it wins over a one-word verb with the same start. "drag
        // mat:1 mat:2" finds no "drag mat:1" and falls back to "drag".
        if (words.size() >= 2) {
            name = std::string(words[0].text) + " " + std::string(words[1].text);
            verb = verbs_.Find(name);
            used = 2;
        }
        if (!verb) {
            name = std::string(words[0].text);
            verb = verbs_.Find(name);
            used = 1;
        }
        if (!verb) return Fault("a step", "\"" + std::string(Trim(line)) + "\"");
        if (!Placed(*verb, name)) return;

        ScriptStep step{name, {}, number};
        for (const ArgKind kind : verb->args) {
            if (kind == ArgKind::Rest) {
                // Cut from the line, not rebuilt from the words, so runs of blanks inside the text
                // survive.
                const std::string_view rest = Trim(line.substr(words[used - 1].end));
                if (rest.empty())
                    return Fault(std::string(Describe(kind)) + " after " + name,
                                 "the end of the line");
                // Safe to dereference without a test: ReadArg has no refusal for Rest.
                step.args.push_back(*ReadArg(kind, rest));
                used = words.size();
                continue;
            }
            if (used == words.size()) {
                if (Optional(kind)) {
                    // A left-out argument gets the verb's default, such as the 10 seconds of
                    // "until active".
                    step.args.push_back({"", verb->defaultSeconds, false});
                    continue;
                }
                return Fault(std::string(Describe(kind)) + " after " + name, "the end of the line");
            }
            const std::string_view text = words[used++].text;
            auto arg = ReadArg(kind, text);
            if (!arg)
                return Fault(std::string(Describe(kind)) + " for " + name,
                             "\"" + std::string(text) + "\"");
            step.args.push_back(std::move(*arg));
        }
        if (used < words.size())
            return Fault("the end of the line after " + name,
                         "\"" + std::string(Trim(line.substr(words[used - 1].end))) + "\"");
        // Comes after every check, so a faulty line changes no state: a quit with stray words
        // after it does not count as a quit.
        Apply(*verb);
        out_.steps.push_back(std::move(step));
    }

private:
    // Checks where the verb stands against the steps before it.
    bool Placed(const ScriptVerb& verb, const std::string& name) {
        if (verb.place == VerbPlace::Header) {
            // Lines count from 1, so 0 can mean that no step has been read yet.
            if (firstStep_ == 0) return true;
            Fault(name + " among the header lines before the first step",
                  "it after the step on line " + std::to_string(firstStep_));
            return false;
        }
        if (verb.place == VerbPlace::Running && quitAt_ != 0) {
            Fault("a running game for " + name,
                  "one that quit on line " + std::to_string(quitAt_) + " (start it again first)");
            return false;
        }
        if (verb.place == VerbPlace::Quit && quitAt_ == 0) {
            Fault("a quit before " + name, "a running game");
            return false;
        }
        return true;
    }

    void Apply(const ScriptVerb& verb) {
        if (verb.place != VerbPlace::Header && firstStep_ == 0) firstStep_ = line_;
        if (verb.effect == VerbEffect::Quits) quitAt_ = line_;
        if (verb.effect == VerbEffect::Starts) quitAt_ = 0;
    }

    void Fault(const std::string& expected, const std::string& got) {
        out_.errors.push_back(std::string(file_) + ":" + std::to_string(line_) + ": expected " +
                              expected + ", got " + got);
    }

    std::string_view file_;
    const ScriptVerbs& verbs_;
    ParsedScript& out_;
    int line_ = 0;
    int firstStep_ = 0;  // line of the first step that is not a header line
    int quitAt_ = 0;     // line of the quit the game has not been started again since
};

}  // namespace

ParsedScript ParseScript(std::string_view text, std::string_view file, const ScriptVerbs& verbs) {
    ParsedScript out;
    LineReader reader(file, verbs, out);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Blank and comment lines are counted too, so fault positions match the file.
        reader.Read(line, ++number);
        // The last line may lack a newline; min keeps the cut within the text, as removing more
        // than is left is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

}  // namespace Quillmoor::Zarvok
