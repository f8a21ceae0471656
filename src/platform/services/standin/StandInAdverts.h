#pragma once
// The advertising network where no real one exists (the desktop, the headless game): "house"
// videos made from the game's own content, no network and no personal data. Loads answer after
// `loadSeconds` of game time and fill or fail by unit id, so the game's retry and rotation run
// for real; a shown video plays on the scene's clip player (or unseen, for `clipSeconds`), earns
// the reward when it runs to its end and nothing when it is closed early.
// Optional (Find): only scenes on stand-ins have it; tests and phones bring other adverts.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/SingleInstance.h"
#include "platform/services/Adverts.h"

namespace engine {

// Where a house video is seen: a full-window clip with a countdown and a close button.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // Plays a clip of `seconds`; `ended` fires once: true when it ran to its end, false when it
    // was closed early (by the player or by CloseClip).
    virtual void PlayClip(double seconds, std::function<void(bool watched)> ended) = 0;
    virtual void CloseClip() = 0;
};

class StandInVideo;

class StandInAdverts final : public SingleInstance<StandInAdverts>, public Adverts {
public:
    double loadSeconds = 1;
    double clipSeconds = 5;
    bool fill = true;  // false: every later load fails
    // Where not empty, only these unit ids ever fill.
    std::set<std::string> filledUnits;
    ClipPlayer* player = nullptr;  // none: a shown video runs unseen

    // The unit ids asked for so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }
    bool showingVideo() const { return showing_ != nullptr; }
    // The video now showing is closed early; false when none is.
    bool AbortShowing();

    void SetAppPauseOnBackground(bool) override {}
    void Initialize(std::function<void()> complete) override;
    void LoadRewardedAd(const std::string& unitId, const std::vector<std::string>& keywords,
                        LoadAnswer answer) override;

    static constexpr const char* kNoFill = "no fill";

private:
    friend class StandInVideo;
    void Play(const std::shared_ptr<StandInVideo>& video);
    void EndClip(bool watched);

    std::vector<std::string> requests_;
    std::shared_ptr<StandInVideo> showing_;  // kept alive until its clip ends
    int videosMade_ = 0;
};

}  // namespace engine
