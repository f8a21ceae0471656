#pragma once
// Whether an object still exists, for those that keep a pointer to it past its life (a signal's
// listeners). The token is made on the first Watch, so objects nobody watches pay nothing. A copy
// is a new life: a cloned component does not live on the liveness of its original.
#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) noexcept {}
    Lifetime& operator=(const Lifetime&) noexcept { return *this; }

    // Expires when this object is destroyed.
    std::weak_ptr<const void> Watch() const {
        if (!alive_) alive_ = std::make_shared<char>();
        return alive_;
    }

private:
    mutable std::shared_ptr<char> alive_;
};

}  // namespace engine
