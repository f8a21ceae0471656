#include "platform/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/text/BreakLocales.h"

namespace engine {
namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066, kPopIsolate = 0x2069;

bool IsIsolateMark(UChar32 c) { return c >= 0x2066 && c <= 0x2069; }

bool Invisible(UChar32 c) {
    return c < 0x20 || IsIsolateMark(c) ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The face a character asks for by its own script; none for spaces, digits and punctuation
// (they join their neighbours), nor for marks that combine with the character before them.
std::optional<Script> OwnScript(UChar32 c, Script textScript, bool& combines) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode code = uscript_getScript(c, &status);
    combines = code == USCRIPT_INHERITED;
    const bool cjkText = FontNeeds(textScript).cjk;
    switch (code) {
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_INVALID_CODE:
        case USCRIPT_UNKNOWN:
            return std::nullopt;
        case USCRIPT_ARABIC:
            return Script::Arabic;
        case USCRIPT_DEVANAGARI:
            return Script::Devanagari;
        case USCRIPT_BENGALI:
            return Script::Bengali;
        case USCRIPT_TAMIL:
            return Script::Tamil;
        case USCRIPT_THAI:
            return Script::Thai;
        case USCRIPT_HANGUL:
            return Script::Korean;
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
            return cjkText && textScript != Script::Korean ? textScript : Script::Japanese;
        case USCRIPT_HAN:
        case USCRIPT_BOPOMOFO:
            // Han characters take the glyph shapes of the text's own CJK language.
            return cjkText ? textScript : Script::ChineseSimplified;
        default:
            return Script::Latin;
    }
}

// The first face that draws `c`: the one asked for, then Latin, the text's own and any other.
Script FaceFor(UChar32 c, Script wanted, Script textScript, TextMetrics& metrics) {
    if (Invisible(c) || metrics.Provides(wanted, static_cast<char32_t>(c))) return wanted;
    if (metrics.Provides(Script::Latin, static_cast<char32_t>(c))) return Script::Latin;
    if (metrics.Provides(textScript, static_cast<char32_t>(c))) return textScript;
    for (int i = 0; i < kScriptCount; ++i)
        if (metrics.Provides(static_cast<Script>(i), static_cast<char32_t>(c)))
            return static_cast<Script>(i);
    return wanted;
}

// The text with the numbers the game writes wrapped in left-to-right isolates, so that a
// right-to-left sentence around them cannot turn "+500" into "500+", nor a saved picture's name
// "zarvok-axe_02.png" into "02.png_zarvok-axe".
icu::UnicodeString IsolateNumbers(const icu::UnicodeString& text) {
    const auto partOfNumber = [](char16_t c) {
        return (c < 0x80 && (u_isalnum(c) || c == '.' || c == ',' || c == ':' || c == '/' ||
                             c == '%' || c == '+' || c == '-' || c == '_')) ||
               c == 0x00D7;  // ×
    };
    const auto edgeSign = [](char16_t c) {
        return c == '.' || c == ',' || c == ':' || c == '/' || c == '-' || c == '+';
    };
    icu::UnicodeString out;
    int32_t i = 0;
    const int32_t length = text.length();
    while (i < length) {
        if (!partOfNumber(text[i])) {
            out.append(text[i++]);
            continue;
        }
        int32_t end = i;
        bool digit = false;
        while (end < length && partOfNumber(text[end])) digit |= u_isdigit(text[end++]) != 0;
        int32_t first = i, last = end;
        // A sign in front of a digit, or the slash in front of a folder's name, belongs to it.
        const auto leads = [&](int32_t at) {
            return at + 1 < last &&
                   (((text[at] == '+' || text[at] == '-') && u_isdigit(text[at + 1])) ||
                    (text[at] == '/' && u_isalnum(text[at + 1])));
        };
        while (first < last && edgeSign(text[first]) && !leads(first)) ++first;
        while (last > first && edgeSign(text[last - 1]) && text[last - 1] != '%') --last;
        out.append(text, i, first - i);
        if (digit && last > first) {
            out.append(kLeftToRightIsolate).append(text, first, last - first).append(kPopIsolate);
        } else {
            out.append(text, first, last - first);
        }
        out.append(text, last, end - last);
        i = end;
    }
    return out;
}

bool HasRightToLeftLetter(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        const UCharDirection direction = u_charDirection(c);
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
        i += U16_LENGTH(c);
    }
    return false;
}

bool SignsOnly(const icu::UnicodeString& text) {
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (u_isalnum(c) || u_isWhitespace(c)) return false;
        i += U16_LENGTH(c);
    }
    return !text.isEmpty();
}

std::string Utf8Of(const icu::UnicodeString& text, int32_t start, int32_t end) {
    std::string out;
    icu::UnicodeString piece;
    for (int32_t i = start; i < end;) {
        const UChar32 c = text.char32At(i);
        if (!IsIsolateMark(c)) piece.append(c);
        i += U16_LENGTH(c);
    }
    piece.toUTF8String(out);
    return out;
}

class Layouter {
public:
    Layouter(const icu::UnicodeString& text, const TextStyle& style, TextMetrics& metrics)
        : text_(text), style_(style), metrics_(metrics) {}

    // Runs of one face over [start, end), in logical order, all in direction `rightToLeft`.
    std::vector<TextRun> Itemize(int32_t start, int32_t end, bool rightToLeft) const {
        std::vector<TextRun> runs;
        std::optional<Script> current;
        int32_t runStart = start;
        const auto close = [&](int32_t at) {
            if (current && at > runStart) {
                std::string piece = Utf8Of(text_, runStart, at);
                if (!piece.empty()) runs.push_back({std::move(piece), *current, rightToLeft});
            }
            runStart = at;
        };
        for (int32_t i = start; i < end;) {
            const UChar32 c = text_.char32At(i);
            bool combines = false;
            std::optional<Script> wanted = OwnScript(c, style_.script, combines);
            Script face;
            if (combines && current) {
                face = *current;
            } else {
                if (!wanted) wanted = current ? current : NextOwnScript(i, end);
                face = FaceFor(c, *wanted, style_.script, metrics_);
            }
            if (current != face) {
                close(i);
                current = face;
            }
            i += U16_LENGTH(c);
        }
        close(end);
        return runs;
    }

    // Of [start, end) on one line, each run shaped in its script's direction as the line draws
    // it (Arabic right to left).
    float Width(int32_t start, int32_t end) const {
        float width = 0;
        for (TextRun& run : Itemize(start, end, false)) {
            run.rightToLeft = FontNeeds(run.script).rightToLeft;
            width += metrics_.Width(run, style_.pixelSize, style_.bold);
        }
        return width;
    }

    int32_t TrimEnd(int32_t start, int32_t end) const {
        while (end > start && u_isWhitespace(text_[end - 1])) --end;
        return end;
    }

    // The places where lines of [start, end) break: greedy, where ICU's line rules allow a break
    // and its word rules find the end of a word (a dictionary for Thai, Chinese and Japanese,
    // whose line rules break between almost any two characters; Japanese breaks between
    // phrases). A last line of a single letter takes the word before it along.
    std::vector<std::pair<int32_t, int32_t>> BreakLines(int32_t start, int32_t end) const {
        std::vector<std::pair<int32_t, int32_t>> lines;
        if (style_.wrapWidth <= 0 || end - start < 2) {
            lines.emplace_back(start, end);
            return lines;
        }
        const icu::UnicodeString paragraph(text_, start, end - start);
        const std::vector<int32_t> breaks = BreakOpportunities(paragraph);
        int32_t lineStart = start, pieceStart = start;
        for (const int32_t at : breaks) {
            const int32_t pieceEnd = start + at;
            // The line measured whole: shaping across the pieces (kerning, joining) may make it
            // wider than their sum.
            if (lineStart < pieceStart &&
                Width(lineStart, TrimEnd(lineStart, pieceEnd)) > style_.wrapWidth) {
                lines.emplace_back(lineStart, pieceStart);
                lineStart = pieceStart;
            }
            pieceStart = pieceEnd;
        }
        lines.emplace_back(lineStart, end);
        if (lines.size() >= 2 && Letters(lines.back().first, end) == 1) {
            // The last break moves back to the opportunity before it, inside the line above.
            auto& above = lines[lines.size() - 2];
            int32_t earlier = above.first;
            for (const int32_t at : breaks)
                if (start + at > above.first && start + at < above.second) earlier = start + at;
            if (earlier > above.first) {
                above.second = earlier;
                lines.back().first = earlier;
            }
        }
        return lines;
    }

    // Where lines of `paragraph` may end (offsets into it, its end included).
    std::vector<int32_t> BreakOpportunities(const icu::UnicodeString& paragraph) const {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> lineRules(icu::BreakIterator::createLineInstance(
            icu::Locale(LineBreakLocale(style_.script).c_str()), status));
        std::unique_ptr<icu::BreakIterator> wordRules(icu::BreakIterator::createWordInstance(
            icu::Locale(WordBreakLocale(style_.script).c_str()), status));
        std::vector<int32_t> at;
        if (U_FAILURE(status) || !lineRules || !wordRules) {
            at.push_back(paragraph.length());
            return at;
        }
        lineRules->setText(paragraph);
        wordRules->setText(paragraph);
        for (int32_t p = lineRules->next(); p != icu::BreakIterator::DONE; p = lineRules->next())
            if (p == paragraph.length() || wordRules->isBoundary(p)) at.push_back(p);
        return at;
    }

    // The letters and digits of [start, end), a letter with its marks counted once.
    int Letters(int32_t start, int32_t end) const {
        int letters = 0;
        for (int32_t i = start; i < end;) {
            const UChar32 c = text_.char32At(i);
            const int8_t type = u_charType(c);
            if (u_isalnum(c) && type != U_NON_SPACING_MARK && type != U_COMBINING_SPACING_MARK)
                ++letters;
            i += U16_LENGTH(c);
        }
        return letters;
    }

    // One line in visual order; `paragraph` holds the levels of the line's paragraph.
    LaidOutLine Line(UBiDi* paragraph, int32_t paragraphStart, int32_t start, int32_t end) const {
        LaidOutLine line;
        line.logical = Utf8Of(text_, start, end);
        end = TrimEnd(start, end);
        UErrorCode status = U_ZERO_ERROR;
        UBiDi* order = ubidi_openSized(end - start, 0, &status);
        ubidi_setLine(paragraph, start - paragraphStart, end - paragraphStart, order, &status);
        const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(order, &status) : 0;
        for (int32_t i = 0; i < count; ++i) {
            int32_t logicalStart = 0, length = 0;
            const bool rightToLeft =
                ubidi_getVisualRun(order, i, &logicalStart, &length) == UBIDI_RTL;
            std::vector<TextRun> runs =
                Itemize(start + logicalStart, start + logicalStart + length, rightToLeft);
            if (rightToLeft) std::reverse(runs.begin(), runs.end());
            for (TextRun& run : runs) line.runs.push_back(std::move(run));
        }
        if (order) ubidi_close(order);
        if (line.runs.empty()) {
            line.height = metrics_.LineHeight(style_.script, style_.pixelSize, style_.bold);
            return line;
        }
        for (const TextRun& run : line.runs) {
            line.widths.push_back(metrics_.Width(run, style_.pixelSize, style_.bold));
            line.width += line.widths.back();
            line.height = std::max(line.height,
                                   metrics_.LineHeight(run.script, style_.pixelSize, style_.bold));
        }
        return line;
    }

private:
    std::optional<Script> NextOwnScript(int32_t from, int32_t end) const {
        for (int32_t i = from; i < end;) {
            const UChar32 c = text_.char32At(i);
            bool combines = false;
            if (const auto own = OwnScript(c, style_.script, combines)) return own;
            i += U16_LENGTH(c);
        }
        // Digits and signs alone (an amount, a counter) look the same in every language.
        return Script::Latin;
    }

    const icu::UnicodeString& text_;
    const TextStyle& style_;
    TextMetrics& metrics_;
};

}  // namespace

LaidOutText LayOutText(std::string_view text, const TextStyle& style, TextMetrics& metrics) {
    LaidOutText laid;
    const bool rightToLeftLanguage = FontNeeds(style.script).rightToLeft;
    laid.rightToLeft = rightToLeftLanguage;
    if (text.empty()) return laid;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (rightToLeftLanguage) unicode = IsolateNumbers(unicode);
    // A right-to-left language's text reads right to left once it holds a right-to-left letter,
    // and so do signs alone: a page arrow ("<") mirrors with the row of buttons it stands in.
    // A Latin word or a number alone stays left to right.
    const UBiDiLevel level = !rightToLeftLanguage ? UBIDI_DEFAULT_LTR
                             : HasRightToLeftLetter(unicode) || SignsOnly(unicode) ? UBIDI_RTL
                                                                                   : UBIDI_LTR;
    const Layouter layouter(unicode, style, metrics);

    int32_t paragraphStart = 0;
    const int32_t length = unicode.length();
    bool first = true;
    while (paragraphStart <= length) {
        int32_t paragraphEnd = unicode.indexOf(char16_t('\n'), paragraphStart);
        if (paragraphEnd < 0) paragraphEnd = length;
        UErrorCode status = U_ZERO_ERROR;
        UBiDi* paragraph = ubidi_openSized(paragraphEnd - paragraphStart, 0, &status);
        ubidi_setPara(paragraph, unicode.getBuffer() + paragraphStart,
                      paragraphEnd - paragraphStart, level, nullptr, &status);
        if (U_SUCCESS(status)) {
            if (first) laid.rightToLeft |= (ubidi_getParaLevel(paragraph) & 1) != 0;
            for (const auto& [start, end] : layouter.BreakLines(paragraphStart, paragraphEnd))
                laid.lines.push_back(layouter.Line(paragraph, paragraphStart, start, end));
        }
        if (paragraph) ubidi_close(paragraph);
        first = false;
        paragraphStart = paragraphEnd + 1;
    }
    for (const LaidOutLine& line : laid.lines) {
        laid.width = std::max(laid.width, line.width);
        laid.height += line.height;
    }
    return laid;
}

float LineStart(Text::Align align, bool rightToLeft, float boxLeft, float boxWidth, float width) {
    if (align == Text::Align::Center) return boxLeft + (boxWidth - width) / 2;
    const bool atLeft = (align == Text::Align::Left) != rightToLeft;
    return atLeft ? boxLeft : boxLeft + boxWidth - width;
}

std::u32string MissingCharacters(const TextRun& run, TextMetrics& metrics) {
    std::u32string missing;
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(run.text);
    for (int32_t i = 0; i < unicode.length();) {
        const UChar32 c = unicode.char32At(i);
        if (!Invisible(c) && !metrics.Provides(run.script, static_cast<char32_t>(c)))
            missing += static_cast<char32_t>(c);
        i += U16_LENGTH(c);
    }
    return missing;
}

}  // namespace engine
