#pragma once
// A hook on the localization service's change of language that goes away with its owner: a
// manager that writes texts of its own (formatted numbers, lists filled by code) rewrites them
// in the new language through it. A copy (a cloned component) listens to nothing until told to.
#include <functional>

namespace engine {

class Localization;

class LanguageListener {
public:
    LanguageListener() = default;
    LanguageListener(const LanguageListener&) {}
    LanguageListener& operator=(const LanguageListener&) = delete;
    ~LanguageListener() { Stop(); }

    // `onChange` runs after every change of language, once the localized labels show it;
    // replaces an earlier hook. Nothing happens without a localization service.
    void Listen(std::function<void()> onChange);
    void Stop();

private:
    Localization* service_ = nullptr;
    int id_ = 0;
};

}  // namespace engine
