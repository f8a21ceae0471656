#pragma once
// A localized UI text: shows the text of `key` in the Text component of its object, with "{0}",
// "{1}" … filled by `arguments` (a number and its unit, say), so a change of language rewrites
// the unit too.
#include <string>
#include <vector>

#include "LocalizedComponent.h"

namespace engine {

class Text;

class LocalizedText : public Behaviour<LocalizedText, LocalizedComponent> {
public:
    std::vector<std::string> arguments;

    LocalizedText() = default;
    explicit LocalizedText(std::string textKey) { key = std::move(textKey); }
    void Refresh() override;

    // The key's text of the current language with the arguments filled in; the key itself
    // without a localization service.
    static std::string TextOf(const std::string& key, const std::vector<std::string>& arguments);

protected:
    bool FindTarget() override;
    const char* TargetKind() const override { return "Text"; }

private:
    Text* target_ = nullptr;
};

// Shows the localized text of `key` with `arguments` on `text` at once and after every change of
// language (the object gets its LocalizedText when it has none).
void ShowLocalized(Text& text, std::string key, std::vector<std::string> arguments = {});

}  // namespace engine
