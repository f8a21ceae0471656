#pragma once
// What a player sees as a fault in the labels of one view (the main screen, or one window over
// it), judged from the labels as the desktop client drew them: a text that leaves its box, the
// screen or the picture it was placed on (or comes closer to that picture's edge than its
// frame), that lies over another label of the view, that was made smaller than the readable
// floor, or whose lines break inside a word or leave one letter alone on the last line.
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/UiPainter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "platform/text/TextScript.h"

namespace Quillmoor::Zarvok::test {

using DrawnLabel = engine::sdl::UiPainter::DrawnText;

inline constexpr float kRoundingSlack = 1;  // pixels
struct Box {
    float left, top, right, bottom;
    static Box Of(const SDL_FRect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
    static Box Of(const engine::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }
    Box Inset(float dx, float dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    bool Holds(const Box& inner) const {
        return inner.left >= left - kRoundingSlack && inner.right <= right + kRoundingSlack &&
               inner.top >= top - kRoundingSlack && inner.bottom <= bottom + kRoundingSlack;
    }
    bool Overlaps(const Box& other) const {
        return std::min(right, other.right) - std::max(left, other.left) > kRoundingSlack &&
               std::min(bottom, other.bottom) - std::max(top, other.top) > kRoundingSlack;
    }
};

// The frame of a picture a text sits on, with a little room inside it, in pixels on each side
// of `rect`: the window panel's wooden frame, a button's rim. A stretched picture's frame grows
// with it; a nine-sliced one keeps its width in canvas units.
inline engine::Vec2 FrameInset(const engine::GameObject& picture, const Box& rect,
                               float pixelsPerUnit) {
    const auto& image = *picture.GetComponent<engine::Image>();
    const bool panel = image.sprite.ends_with("/panel.png");
    if (image.type == engine::Image::Type::Sliced) {
        const float inset = (panel ? 14.f : 6.f) * pixelsPerUnit;
        return {inset, inset};
    }
    const float share = panel ? 0.08f : 0.05f;  // the panel's frame is 7 % of it
    return {(rect.right - rect.left) * share, (rect.bottom - rect.top) * share};
}

// The nearest picture, the label's own or an ancestor's, whose rectangle holds the label's box:
// the one its text is placed on. Pictures over the whole screen (a backdrop) frame nothing.
inline const engine::GameObject* FramingPicture(const engine::GameObject& label, const Box& box,
                                                const Box& screen) {
    for (const engine::GameObject* o = &label; o != nullptr; o = o->parent()) {
        const auto* image = o->GetComponent<engine::Image>();
        if (image == nullptr || !image->enabled() || image->color.a <= 0) continue;
        const Box rect = Box::Of(engine::UiScreenRect(*o));
        if (rect.Holds(screen)) return nullptr;
        if (rect.Holds(box)) return o;
    }
    return nullptr;
}

// Where the lines of `laid` break inside a word, by the word rules of `locale` (a dictionary
// for Thai, Chinese and Japanese), or leave a single letter on the last line.
inline std::string BrokenWord(const engine::LaidOutText& laid, const char* locale) {
    if (laid.lines.size() < 2) return {};
    icu::UnicodeString joined;
    std::vector<int32_t> joins;
    for (const engine::LaidOutLine& line : laid.lines) {
        if (!joined.isEmpty()) joins.push_back(joined.length());
        joined.append(icu::UnicodeString::fromUTF8(line.logical));
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) return "no word rules for " + std::string(locale);
    words->setText(joined);
    for (std::size_t i = 0; i < joins.size(); ++i)
        if (!words->isBoundary(joins[i]))
            return "\"" + laid.lines[i].logical + "\" / \"" + laid.lines[i + 1].logical + "\"";
    // Letters (and digits) of the last line, a letter with its marks counted once.
    const icu::UnicodeString last = icu::UnicodeString::fromUTF8(laid.lines.back().logical);
    int letters = 0;
    for (int32_t i = 0; i < last.length(); i = last.moveIndex32(i, 1)) {
        const UChar32 c = last.char32At(i);
        if (u_isalnum(c) && u_getCombiningClass(c) == 0 && u_charType(c) != U_NON_SPACING_MARK &&
            u_charType(c) != U_COMBINING_SPACING_MARK)
            ++letters;
    }
    if (letters == 1)
        return "one letter alone on the last line \"" + laid.lines.back().logical + "\"";
    return {};
}

// Every fault of the labels drawn in one view, one line each; `screen` is the drawn screen, where
// the canvas has `pixelsPerUnit`.
inline std::vector<std::string> LayoutFaults(const std::vector<DrawnLabel>& drawn,
                                             const engine::Rect& screenRect, float pixelsPerUnit,
                                             const char* locale) {
    std::vector<std::string> faults;
    const Box screen = Box::Of(screenRect);
    std::vector<const DrawnLabel*> shown;
    for (const DrawnLabel& label : drawn)
        if (label.layout != nullptr && label.drawn.w > 0 && label.text->color.a > 0)
            shown.push_back(&label);
    for (const DrawnLabel* label : shown) {
        const engine::GameObject& object = label->text->gameObject();
        const Box lines = Box::Of(label->drawn), ink = Box::Of(label->inked);
        const Box box = Box::Of(label->box);
        std::ostringstream what;
        what << object.name() << " \"" << label->text->text() << "\" at "
             << label->layout->fit.pixelSize << " px: ";
        const auto fault = [&](const std::string& how) { faults.push_back(what.str() + how); };
        if (!box.Holds(lines)) {
            std::ostringstream sizes;
            sizes << "leaves its box (" << label->drawn.w << " x " << label->drawn.h << " in "
                  << label->box.w << " x " << label->box.h << ", "
                  << label->layout->text.lines.size() << " lines)";
            fault(sizes.str());
        }
        if (!screen.Holds(ink)) fault("leaves the screen");
        if (const engine::GameObject* frame = FramingPicture(object, box, screen)) {
            const Box picture = Box::Of(engine::UiScreenRect(*frame));
            const engine::Vec2 inset = FrameInset(*frame, picture, pixelsPerUnit);
            const Box inside = picture.Inset(inset.x, inset.y);
            if (!inside.Holds(ink)) fault("touches the frame of " + frame->name());
        }
        if (label->layout->fit.pixelSize < label->smallest)
            fault("below the readable " + std::to_string(label->smallest) + " px");
        const char* wordLocale =
            label->text->language.empty()
                ? locale
                : engine::FontNeeds(engine::ScriptOfLanguage(label->text->language)).language;
        if (const std::string broken = BrokenWord(label->layout->text, wordLocale); !broken.empty())
            fault("breaks a word: " + broken);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const engine::GameObject& a = shown[i]->text->gameObject();
            const engine::GameObject& b = shown[j]->text->gameObject();
            if (Box::Of(shown[i]->inked).Overlaps(Box::Of(shown[j]->inked)))
                faults.push_back(a.name() + " \"" + shown[i]->text->text() + "\" lies over " +
                                 b.name() + " \"" + shown[j]->text->text() + "\"");
        }
    return faults;
}

}  // namespace Quillmoor::Zarvok::test
