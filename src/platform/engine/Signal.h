#pragma once
// A typed change signal: a lower layer raises it, an upper one listens, so that the lower one
// never includes the upper one. Listeners are bound to a component, as delayed calls and routines
// are: once the component's object is destroyed (or the component freed) its listener is never
// called again and is dropped.
//
//   engine::Signal<double> coinsChanged;                              // in the lower layer
//   data.coinsChanged.Subscribe(*this, [this](double) { ResetCoinsTxt(); });  // at build time
//   coinsChanged.Raise(coins);
//
// Listeners run in the order they subscribed. One that subscribes during a Raise first hears the
// next one; a Raise inside a listener runs to its end before the outer one goes on. The owner
// is a component already on an object.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Component.h"
#include "GameObject.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Listeners belong to the signal they subscribed to: a copy (a cloned component's) starts
    // without any.
    Signal() = default;
    Signal(const Signal&) noexcept {}
    Signal& operator=(const Signal&) = delete;

    void Subscribe(const Component& owner, Listener listener) {
        if (!listener) return;
        listeners_.push_back({&owner, owner.lifetime(), std::move(listener)});
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Live(listeners_[i])) continue;
            Listener call = listeners_[i].listener;  // the list may grow while it runs
            call(args...);
        }
        if (--raising_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !Live(e); });
    }

    // Listeners whose owners still live.
    std::size_t listenerCount() const {
        std::size_t live = 0;
        for (const Entry& e : listeners_) live += Live(e) ? 1 : 0;
        return live;
    }

private:
    struct Entry {
        const Component* owner;
        std::weak_ptr<const void> alive;
        Listener listener;
    };
    static bool Live(const Entry& e) {
        return !e.alive.expired() && !e.owner->gameObject().destroyed();
    }

    std::vector<Entry> listeners_;
    int raising_ = 0;
};

}  // namespace engine
