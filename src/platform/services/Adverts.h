#pragma once
// The advertising SDK as the game uses it: rewarded videos only. Answers and events may arrive on
// any thread; callers wrap their handlers with OnMainThread (MainThreadQueue.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One loaded rewarded video. Its owner releases it (Destroy) before dropping it.
class RewardedAd {
public:
    // Handlers of the video's events; handlers added later run after earlier ones.
    struct Events {
        std::function<void(std::int64_t value, std::string currencyCode)> paid;
        std::function<void()> impressionRecorded;
        std::function<void()> clicked;
        std::function<void()> fullScreenOpened;
        std::function<void()> fullScreenClosed;
        std::function<void(std::string error)> fullScreenFailed;
    };

    virtual ~RewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    // `earnedReward` fires when the player has earned the reward (amount and type are not used).
    virtual void Show(std::function<void()> earnedReward) = 0;
    virtual std::string ResponseInfo() const = 0;  // for the log line of a load
    virtual void AddEventHandlers(Events handlers) = 0;
    virtual void Destroy() = 0;
};

class Adverts {
public:
    // A load's answer: the video, or an error (an ad object may come with an error too).
    using LoadAnswer =
        std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<std::string> error)>;

    virtual ~Adverts() = default;
    // The option of pausing the app while a video covers it, on platforms that have it.
    virtual void SetAppPauseOnBackground(bool pause) = 0;
    // `complete` fires once the SDK has initialised; never when it cannot.
    virtual void Initialize(std::function<void()> complete) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, const std::vector<std::string>& keywords,
                                LoadAnswer answer) = 0;
};

}  // namespace engine
