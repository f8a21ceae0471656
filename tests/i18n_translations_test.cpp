// The shipped language files are complete translations of the English one: each is well-formed
// UTF-8 JSON written with real characters, holds exactly the English keys, a text for each, with
// the same placeholders and line breaks; and each file is named by a language code of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Language.h"
#include "shell/TextKeys.h"

namespace Quillmoor::Zarvok::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Taken from a macro set outside the code, so the tests read the asset folder it names whatever
// directory they are started from.
const fs::path kLanguageFolder = fs::path(ZARVOK_SOURCE_ASSETS) / "i18n";

// Offset of the first ill-formed UTF-8 sequence (stray or missing continuation bytes, overlong
// forms, surrogates, code points past U+10FFFF); npos when the text is well formed.
std::size_t FirstBadUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // pass the ASCII test below.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The lowest code point that needs this many bytes; a smaller result means the sequence is
        // overlong.
        char32_t smallest = 0;
        // The high bits of the lead byte give the length: 110xxxxx is two bytes, 1110xxxx three,
        // 11110xxx four. A stray continuation byte (10xxxxxx) or a lead from 0xF8 up matches none
        // of them and is reported.
        if ((lead & 0xE0) == 0xC0)
            length = 2, smallest = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            length = 3, smallest = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            length = 4, smallest = 0x10000;
        else
            return i;
        // The text ends inside the sequence; checked before the loop so that it cannot read past
        // the end.
        if (i + length > text.size()) return i;
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. Each continuation byte then adds six bits.
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            code = (code << 6) | (next & 0x3F);
        }
        // Needs the finished code point: C0 AF decodes to 0x2F, below 0x80 and so overlong; ED A0
        // 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000, just past the limit.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

// "{0}", "{1}" … of a text, sorted, so a lost, renamed or doubled placeholder shows.
std::string Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting lets a translation reorder its placeholders: "{1} / {0}" and "{0} of {1}" both
    // become "[{0} {1}]". Repeats are kept, so "{0}/{0}" becomes "[{0} {0}]" and differs.
    std::ranges::sort(found);
    std::string list = "[";
    // The list already holds its "[", so a size above 1 means an entry came before and a space is
    // due.
    for (const std::string& one : found) list += (list.size() > 1 ? " " : "") + one;
    return list + "]";
}

// A duplicated key would silently drop one of its texts, so the parse notes every top-level key.
json ParseNotingDuplicates(std::string_view text, std::vector<std::string>& duplicates) {
    std::set<std::string> seen;
    // The parser calls this while it reads, the only moment both copies of a repeated key are
    // visible; the finished object holds a key once. Depth 1 means a key of the outermost object.
    return json::parse(text, [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1 &&
            !seen.insert(parsed.get<std::string>()).second)
            duplicates.push_back(parsed.get<std::string>());
        // Returning false would drop the element from the result.
        return true;
    });
}

// Everything wrong with `file` as a translation of `english`, one line per fault.
std::vector<std::string> TranslationFaults(std::string_view file, const json& english) {
    // Checked before parsing, so that a bad byte is reported by its offset in the file and not by
    // the parser's own message. The faults that make the rest unreadable (encoding, syntax, not an
    // object) are returned alone; later ones are collected.
    if (const std::size_t bad = FirstBadUtf8(file); bad != std::string_view::npos)
        return {"not valid UTF-8 at byte " + std::to_string(bad)};
    std::vector<std::string> faults;
    std::vector<std::string> duplicates;
    json texts;
    try {
        texts = ParseNotingDuplicates(file, duplicates);
    } catch (const json::parse_error& error) {
        return {std::string("not valid JSON: ") + error.what()};
    }
    if (!texts.is_object()) return {"not a JSON object of key to text"};
    // Searches the raw file, because once parsed an escaped character is the same as one written
    // directly.
    if (file.find("\\u") != std::string_view::npos)
        faults.push_back("written with \\u escapes instead of real characters");
    for (const std::string& key : duplicates) faults.push_back("duplicate key: " + key);
    // One pass over the English keys finds what is missing; the pass over the translation below
    // finds what is extra and checks the shared texts.
    for (const auto& [key, text] : english.items())
        if (!texts.contains(key)) faults.push_back("missing key: " + key);
    for (const auto& [key, value] : texts.items()) {
        if (!english.contains(key)) {
            faults.push_back("extra key: " + key);
            // Skips the comparisons, since english.at(key) throws for a key English does not have.
            continue;
        }
        if (!value.is_string()) {
            faults.push_back(key + ": not a text");
            // A value of another type would make get<std::string>() throw.
            continue;
        }
        const std::string text = value.get<std::string>();
        const std::string original = english.at(key).get<std::string>();
        // True for an empty text as well as one of blanks only. The checks after it still run, so
        // an empty "Level" would also report its lost placeholder.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            faults.push_back(key + ": empty text");
        if (Placeholders(text) != Placeholders(original))
            faults.push_back(key + ": placeholders " + Placeholders(text) + " instead of " +
                             Placeholders(original));
        // Counts line breaks in the parsed text, where a \n escape of the JSON file has become a
        // real one.
        const auto breaks = [](const std::string& s) { return std::ranges::count(s, '\n'); };
        if (breaks(text) != breaks(original))
            faults.push_back(key + ": " + std::to_string(breaks(text)) +
                             " line breaks instead of " + std::to_string(breaks(original)));
    }
    return faults;
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, so the reported offsets fit the file. If
    // the file cannot be opened the result is empty, which then shows up as invalid JSON.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    // Each line begins with a break, so the list starts below the file name in the failure
    // message.
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// One text each with no, one and two placeholders, enough for the cases to lose, rename or double
// one.
const json kEnglish =
    json::parse(R"({"Title": "Axe Shop", "Level": "Lv.{0}", "Pair": "{0} of {1}"})");

TEST(TranslationCheck, ACompleteTranslationHasNoFault) {
    // Key order and placeholder order both differ from the English here, and neither counts as a
    // fault.
    EXPECT_EQ(TranslationFaults(R"({"Pair": "{1} / {0}", "Title": "Boutique de haches",
                                    "Level": "Niv.{0}"})",
                                kEnglish),
              std::vector<std::string>{});
    EXPECT_EQ(TranslationFaults("{\"Title\": \"Магазин топоров\", \"Level\": \"Ур.{0}\", "
                                "\"Pair\": \"{0} из {1}\"}",
                                kEnglish),
              std::vector<std::string>{});
}

TEST(TranslationCheck, EachFaultIsFoundAndNamed) {
    struct Case {
        const char* what;
        std::string file;
        std::string fault;
    };
    // Two correct entries, so that a file built from a bad Title plus this has exactly one fault.
    const std::string rest = R"("Level": "Niv.{0}", "Pair": "{0} sur {1}")";
    // The text of Title starts at byte 11, after {"Title": and a space and a quote. That is the
    // offset for sequences that open the text; "Hach" puts the cut-off one at 15. Empty and blank
    // texts are tried on Title because it has no placeholder to lose as well.
    const std::vector<Case> cases{
        {"truncated sequence", "{\"Title\": \"Hach\xC3\", " + rest + "}",
         "not valid UTF-8 at byte 15"},
        {"overlong slash", "{\"Title\": \"\xC0\xAF\", " + rest + "}", "not valid UTF-8 at byte 11"},
        {"encoded surrogate", "{\"Title\": \"\xED\xA0\x80\", " + rest + "}",
         "not valid UTF-8 at byte 11"},
        {"past U+10FFFF", "{\"Title\": \"\xF4\x90\x80\x80\", " + rest + "}",
         "not valid UTF-8 at byte 11"},
        {"escaped character", R"({"Title": "Boutique \u00e0 haches", )" + rest + "}",
         "written with \\u escapes instead of real characters"},
        {"duplicate key", R"({"Title": "Boutique", "Title": "Magasin", )" + rest + "}",
         "duplicate key: Title"},
        {"missing key", R"({"Title": "Boutique", "Level": "Niv.{0}"})", "missing key: Pair"},
        {"extra key", R"({"Title": "Boutique", "Titre": "Boutique", )" + rest + "}",
         "extra key: Titre"},
        {"number for text", R"({"Title": 7, )" + rest + "}", "Title: not a text"},
        {"empty text", R"({"Title": "", )" + rest + "}", "Title: empty text"},
        {"blank text", R"({"Title": "  ", )" + rest + "}", "Title: empty text"},
        {"lost placeholder", R"({"Title": "Boutique", "Level": "Niveau", "Pair": "{0} sur {1}"})",
         "Level: placeholders [] instead of [{0}]"},
        {"renamed placeholder", R"({"Title": "Boutique", "Level": "Niv.{1}", "Pair": "{0}/{1}"})",
         "Level: placeholders [{1}] instead of [{0}]"},
        {"doubled placeholder", R"({"Title": "Boutique", "Level": "Niv.{0}", "Pair": "{0}/{0}"})",
         "Pair: placeholders [{0} {0}] instead of [{0} {1}]"},
        {"added line break", R"({"Title": "Boutique\nde haches", )" + rest + "}",
         "Title: 1 line breaks instead of 0"},
    };
    // Comparing with a list of one demands this fault and no other, so a check that fires too
    // often fails as well.
    for (const Case& c : cases)
        EXPECT_EQ(TranslationFaults(c.file, kEnglish), std::vector<std::string>{c.fault}) << c.what;

    // An object that is never closed, and an empty file. The rest of the message is the parser's
    // own wording, so only the prefix is compared.
    for (const std::string& broken : {std::string(R"({"Title": "Boutique", )"), std::string("")}) {
        const auto faults = TranslationFaults(broken, kEnglish);
        ASSERT_EQ(faults.size(), 1u) << broken;
        EXPECT_TRUE(faults[0].starts_with("not valid JSON: ")) << faults[0];
    }
    EXPECT_EQ(TranslationFaults(R"(["Boutique"])", kEnglish),
              std::vector<std::string>{"not a JSON object of key to text"});
}

std::vector<fs::path> LanguageFiles() {
    std::vector<fs::path> files;
    // Takes each entry of the folder whatever its extension, so a stray file fails the tests
    // instead of being passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(kLanguageFolder))
        files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the failure output the same from run to run.
    std::ranges::sort(files);
    return files;
}

TEST(ShippedTranslations, EveryFileIsACompleteTranslationOfTheEnglishOne) {
    // en.json is among the files checked below too. Compared with itself it has no missing or
    // extra keys, but its own duplicates, escapes and blank texts are still found.
    const json english = json::parse(ReadFile(kLanguageFolder / "en.json"));
    for (const fs::path& file : LanguageFiles()) {
        const auto faults = TranslationFaults(ReadFile(file), english);
        EXPECT_TRUE(faults.empty()) << file.filename() << Joined(faults);
    }
}

TEST(ShippedTranslations, EveryFileIsNamedByALanguageCodeOfTheGame) {
    // The part before the extension is the code, so "en.json" is looked up as "en"; the extension
    // is compared exactly.
    for (const fs::path& file : LanguageFiles())
        EXPECT_TRUE(file.extension() == ".json" &&
                    Plus::LanguageFromCode(file.stem().string()).has_value())
            << file.filename() << " is not <code>.json of a language the game offers";
}

// A language without its file would be refused when the player picks it.
TEST(ShippedTranslations, EveryLanguageOfTheGameHasItsFile) {
    for (const Plus::LocaleInfo& locale : Plus::AllLocales())
        EXPECT_TRUE(fs::is_regular_file(kLanguageFolder / (std::string(locale.code) + ".json")))
            << locale.name << " has no " << locale.code << ".json";
}

// Keys that name the same thing in English (the settings window from its button, its title and
// the settings row; a claim button and the claim of a mission reward) name it the same way in
// every language, so a player meets one word for one thing.
TEST(ShippedTranslations, TextsTheSameInEnglishAreTheSameInEveryLanguage) {
    const json english = json::parse(ReadFile(kLanguageFolder / "en.json"));
    std::map<std::string, std::vector<std::string>> keysOfText;
    for (const auto& [key, text] : english.items())
        keysOfText[text.get<std::string>()].push_back(key);
    int groups = 0;
    for (const fs::path& file : LanguageFiles()) {
        const json texts = json::parse(ReadFile(file));
        for (const auto& [englishText, keys] : keysOfText) {
            if (keys.size() < 2) continue;
            ++groups;
            for (const std::string& key : keys)
                EXPECT_EQ(texts.value(key, ""), texts.value(keys.front(), ""))
                    << file.filename() << ": " << key << " and " << keys.front() << " are both \""
                    << englishText << "\" in English";
        }
    }
    EXPECT_GT(groups, 0);
}

// The first sentence of a text, when more follows it ("No free mat!" of "No free mat! Merge …");
// empty otherwise. Full-width stops end a sentence without a space after them.
std::string OpeningSentence(const std::string& text) {
    static const std::regex end(R"re([.!?](?=\s)|。|！|？)re");
    std::smatch found;
    if (!std::regex_search(text, found, end)) return "";
    const std::size_t length = static_cast<std::size_t>(found.position(0) + found.length(0));
    if (text.find_first_not_of(" ", length) == std::string::npos) return "";
    return text.substr(0, length);
}

TEST(TranslationCheck, TheOpeningSentenceIsFoundInEachScript) {
    EXPECT_EQ(OpeningSentence("No free mat! Merge two axes first."), "No free mat!");
    EXPECT_EQ(OpeningSentence("空いているマスがありません！先に斧を売ってください。"),
              "空いているマスがありません！");
    EXPECT_EQ(OpeningSentence("Forge buff level {0}: axes earn {1}."), "");
    EXPECT_EQ(OpeningSentence("Lv.{0}"), "");
}

// Texts that open alike in English (the two tips for a full board both begin "No free mat!")
// open alike in every language: the board's free place has one name.
TEST(ShippedTranslations, TextsThatOpenAlikeInEnglishOpenAlikeInEveryLanguage) {
    const json english = json::parse(ReadFile(kLanguageFolder / "en.json"));
    std::map<std::string, std::vector<std::string>> keysOfOpening;
    for (const auto& [key, text] : english.items())
        if (const std::string opening = OpeningSentence(text.get<std::string>()); !opening.empty())
            keysOfOpening[opening].push_back(key);
    std::erase_if(keysOfOpening, [](const auto& entry) { return entry.second.size() < 2; });
    ASSERT_FALSE(keysOfOpening.empty());
    for (const fs::path& file : LanguageFiles()) {
        const json texts = json::parse(ReadFile(file));
        for (const auto& [opening, keys] : keysOfOpening)
            for (const std::string& key : keys)
                EXPECT_EQ(OpeningSentence(texts.value(key, "")),
                          OpeningSentence(texts.value(keys.front(), "")))
                    << file.filename() << ": " << key << " and " << keys.front()
                    << " both open with \"" << opening << "\" in English";
    }
}

// Every word the player reads comes from the language files: no text set in code holds a letter
// of its own (a unit such as "s" or "x2" beside a number would stay English in every language).
TEST(ShippedTranslations, NoTextSetInCodeHoldsWordsOfItsOwn) {
    static const std::regex setText(R"(SetText\(([^;]*)\);)");
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex letter("[A-Za-z]");
    const fs::path sources = fs::path(ZARVOK_SOURCE_ASSETS).parent_path() / "src";
    int calls = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string code = ReadFile(entry.path());
        for (auto call = std::sregex_iterator(code.begin(), code.end(), setText);
             call != std::sregex_iterator(); ++call) {
            ++calls;
            const std::string arguments = (*call)[1].str();
            for (auto text = std::sregex_iterator(arguments.begin(), arguments.end(), literal);
                 text != std::sregex_iterator(); ++text)
                EXPECT_TRUE(Plus::IsTextKey((*text)[1].str()) ||
                            !std::regex_search((*text)[1].str(), letter))
                    << fs::relative(entry.path(), sources) << ": SetText(" << arguments << ")";
        }
    }
    EXPECT_GT(calls, 10);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
