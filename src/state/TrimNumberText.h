#pragma once
// A UI text that shortens large numbers: whenever it is set to a number of 1000 or more, it shows
// the number divided by a power of 1000 with one decimal and a unit suffix ("1.2M", "3.0aa").
// Texts that are not numbers, and numbers below 1000 (every negative one included), stay as set.
//
// Numbers are read and written in the '.' form whatever the device's language and region, the
// same form as every number text of the save, so a shortened text never depends on the locale.
#include <string>

#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {

class TrimNumberText : public engine::Behaviour<TrimNumberText, engine::Text> {
public:
    void SetText(std::string value) override;
    // Shortens the current text in place.
    void UpdateText();
};

// The shortened form of `text`, or `text` itself when it is not a number of 1000 or more.
std::string ShortNumberText(const std::string& text);

// A number with no decimals, halves away from zero.
std::string FormatF0(double value);

}  // namespace Quillmoor::Zarvok
