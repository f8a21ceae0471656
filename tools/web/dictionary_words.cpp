// Writes the words of one of ICU's break dictionaries (a brkitr/*.dict item) that occur in the
// game's texts, one a line with its value when the dictionary has values: the word list `gendict`
// turns into the browser build's cut-down dictionary.
//
// ICU's dictionary engines only ever look up words that start and end inside the text they break
// (the text as it stands and its NFKC form, which the engines look words up in). A dictionary
// holding every word that occurs in the game's texts so answers every lookup for them as the full
// one does, and their breaks stay the same.
//
//   dictionary_words DICT OUT TEXTS...   a TEXTS file is a language file (every string in it) or
//                                        a C++ source (every string literal in it)
#include <unicode/bytestrie.h>
#include <unicode/normalizer2.h>
#include <unicode/ucharstrie.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The layout of a dictionary item after its data header (ICU's dictionarydata.h).
enum Index { kTrieOffset = 0, kTrieType = 4, kTransform = 5, kIndexCount = 8 };
constexpr int32_t kTrieTypeMask = 7, kTrieUChars = 1, kTrieHasValues = 8;
constexpr uint32_t kTransformTypeMask = 0x7f000000, kTransformOffset = 0x01000000;

struct Dictionary {
    std::vector<char> bytes;
    const int32_t* indexes = nullptr;
    const char* trie = nullptr;
    bool uchars = false, hasValues = false;
    UChar32 offset = 0;  // the byte trie's letters are code points less this
};

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Dictionary Load(const char* path) {
    Dictionary dictionary;
    const std::string file = ReadFile(path);
    dictionary.bytes.assign(file.begin(), file.end());
    uint16_t headerSize = 0;
    if (file.size() < sizeof headerSize) throw std::runtime_error("not a dictionary");
    std::memcpy(&headerSize, file.data(), sizeof headerSize);
    if (file.size() < headerSize + kIndexCount * sizeof(int32_t))
        throw std::runtime_error("not a dictionary");
    dictionary.indexes = reinterpret_cast<const int32_t*>(dictionary.bytes.data() + headerSize);
    const int32_t type = dictionary.indexes[kTrieType];
    dictionary.uchars = (type & kTrieTypeMask) == kTrieUChars;
    dictionary.hasValues = (type & kTrieHasValues) != 0;
    const auto transform = static_cast<uint32_t>(dictionary.indexes[kTransform]);
    if (!dictionary.uchars && (transform & kTransformTypeMask) == kTransformOffset)
        dictionary.offset = static_cast<UChar32>(transform & 0x1fffff);
    dictionary.trie = dictionary.bytes.data() + headerSize + dictionary.indexes[kTrieOffset];
    return dictionary;
}

// A byte trie's letter for a code point, as ICU's BytesDictionaryMatcher transforms it: one the
// dictionary cannot hold comes out as -1, which the trie reads as the byte 0xFF.
int32_t ByteOf(const Dictionary& dictionary, UChar32 c) {
    if (c == 0x200D) return 0xFF;
    if (c == 0x200C) return 0xFE;
    const int32_t delta = c - dictionary.offset;
    return delta < 0 || delta > 0xFD ? 0xFF : delta;
}

UChar32 CodePointOf(const Dictionary& dictionary, uint8_t letter) {
    if (letter == 0xFF) return 0x200D;
    if (letter == 0xFE) return 0x200C;
    return dictionary.offset + letter;
}

// One trie walked letter by letter from a text's offset.
class Walk {
public:
    explicit Walk(const Dictionary& dictionary)
        : dictionary_(dictionary),
          uchars_(reinterpret_cast<const char16_t*>(dictionary.trie)),
          bytes_(dictionary.trie) {}

    UStringTrieResult Next(UChar32 c) {
        return dictionary_.uchars ? uchars_.nextForCodePoint(c)
                                  : bytes_.next(ByteOf(dictionary_, c));
    }
    int32_t Value() const { return dictionary_.uchars ? uchars_.getValue() : bytes_.getValue(); }

    // The rest of one word that goes on from here, with its value.
    std::pair<icu::UnicodeString, int32_t> SomeWordOnward() const {
        UErrorCode status = U_ZERO_ERROR;
        if (dictionary_.uchars) {
            icu::UCharsTrie::Iterator words(uchars_, 0, status);
            if (U_FAILURE(status) || !words.next(status)) throw std::runtime_error("broken trie");
            return {words.getString(), words.getValue()};
        }
        icu::BytesTrie::Iterator words(bytes_, 0, status);
        if (U_FAILURE(status) || !words.next(status)) throw std::runtime_error("broken trie");
        icu::UnicodeString rest;
        const icu::StringPiece letters = words.getString();
        for (int32_t i = 0; i < letters.length(); ++i)
            rest.append(CodePointOf(dictionary_, static_cast<uint8_t>(letters.data()[i])));
        return {rest, words.getValue()};
    }

private:
    const Dictionary& dictionary_;
    icu::UCharsTrie uchars_;
    icu::BytesTrie bytes_;
};

// Every word of the dictionary that starts at some offset of `text`, with its value. The Thai
// engine also asks how far the text follows the dictionary without making a word (the longest
// prefix), so for each offset one word that goes on from the farthest letter reached is kept too.
void CollectWords(const Dictionary& dictionary, const icu::UnicodeString& text,
                  std::map<std::u16string, int32_t>& words) {
    for (int32_t start = 0; start < text.length(); start = text.moveIndex32(start, 1)) {
        Walk walk(dictionary);
        std::optional<Walk> farthest;
        int32_t reached = start;
        for (int32_t at = start; at < text.length();) {
            const UChar32 c = text.char32At(at);
            at = text.moveIndex32(at, 1);
            const UStringTrieResult result = walk.Next(c);
            if (result == USTRINGTRIE_NO_MATCH) break;
            reached = at;
            farthest.reset();
            if (USTRINGTRIE_HAS_VALUE(result))
                words[text.tempSubStringBetween(start, at).getTerminatedBuffer()] = walk.Value();
            else
                farthest.emplace(walk);
            if (!USTRINGTRIE_HAS_NEXT(result)) break;
        }
        if (!farthest) continue;
        const auto [rest, value] = farthest->SomeWordOnward();
        icu::UnicodeString word = text.tempSubStringBetween(start, reached);
        word.append(rest);
        words[word.getTerminatedBuffer()] = value;
    }
}

void AddStrings(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_string()) {
        texts.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const auto& item : value) AddStrings(item, texts);
    }
}

std::vector<std::string> TextsOf(const char* path) {
    const std::string file = ReadFile(path);
    std::vector<std::string> texts;
    if (std::string_view(path).ends_with(".json")) {
        AddStrings(nlohmann::json::parse(file), texts);
        return texts;
    }
    const std::regex literal("\"((?:[^\"\\\\]|\\\\.)*)\"");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), literal);
         it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1].str());
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: dictionary_words DICT OUT TEXTS...\n";
        return 2;
    }
    try {
        const Dictionary dictionary = Load(argv[1]);
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        std::map<std::u16string, int32_t> words;
        for (int i = 3; i < argc; ++i) {
            for (const std::string& utf8 : TextsOf(argv[i])) {
                const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
                CollectWords(dictionary, text, words);
                CollectWords(dictionary, nfkc->normalize(text, status), words);
                if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
            }
        }
        std::ofstream out(argv[2]);
        for (const auto& [word, value] : words) {
            std::string line;
            icu::UnicodeString(word.data(), static_cast<int32_t>(word.size())).toUTF8String(line);
            if (dictionary.hasValues) line += "\t" + std::to_string(value);
            out << line << '\n';
        }
        if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "dictionary_words: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
