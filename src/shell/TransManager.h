#pragma once
// The language window (one Flag per language under TransList, in the table's order) and the
// choice of the language at every start: the stored "userlanguage" when there is one, else the
// device's language when the window offers it, else English. The current language's flag is
// marked, and the mark follows every change.
#include <string>
#include <string_view>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Plus {

class TransManager : public engine::SingleInstance<TransManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::GameObject* TransList = nullptr;  // its children: the Flags, named by language

    void Start() override;      // follows language changes; the language of this start
    void OnDestroy() override;  // stops following language changes

    // The language of this start, chosen once: the start-up asks for it before it looks up any
    // text, since some (the mission descriptions) are looked up only once.
    void ChooseStartLanguage();

    void UIShow();
    void UIHide();
    // Applies the language of a member name, any letter case ("french" selects French), and
    // stores the name as given; a name that is no language changes and stores nothing.
    void Changelanguage(const std::string& name);

    // Stores the chosen language's name at once.
    static void StoreLanguage(engine::Scene& scene, const std::string& name);

    static constexpr const char* kLanguageKey = "userlanguage";
    static constexpr const char* kNoLanguage = "null";  // what an absent key reads as

private:
    bool OffersLanguage(std::string_view name) const;
    void MarkCurrent();
    int listener_ = 0;
    bool startLanguageChosen_ = false;
};

}  // namespace Quillmoor::Plus
