#pragma once
// The references a component needs from the scene builder (its windows, texts, sources). Each
// component lists them (Component::RequiredReferences); before the first frame the scene walks
// every component and logs each reference left unset, so a builder that forgot one is named at
// start-up instead of failing silently when the reference is first used.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class References {
public:
    template <class T>
    void Require(std::string_view field, const T* reference) {
        if (reference == nullptr) unset_.emplace_back(field);
    }
    // Every entry of a list (a list may be empty).
    template <class T>
    void RequireEach(std::string_view field, const std::vector<T*>& references) {
        for (std::size_t i = 0; i < references.size(); ++i)
            if (references[i] == nullptr)
                unset_.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }
    const std::vector<std::string>& unset() const { return unset_; }

private:
    std::vector<std::string> unset_;
};

}  // namespace engine
