#pragma once
// A localized UI text: shows the text of `key` in the Text component of its object.
#include "LocalizedComponent.h"

namespace engine {

class Text;

class LocalizedText : public Behaviour<LocalizedText, LocalizedComponent> {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string textKey) { key = std::move(textKey); }
    void Refresh() override;

protected:
    bool FindTarget() override;
    const char* TargetKind() const override { return "Text"; }

private:
    Text* target_ = nullptr;
};

}  // namespace engine
