#pragma once
// The game's settings: account values (advert units, store pages, links) and the values the
// designers choose (offline rate, bonus costs, reminder times, promoted apps). They live in
// assets/config/game.json; a value missing or unusable there keeps the default below, and every
// fault is one log line naming the file and the line or key. Account identifiers have no
// built-in values: they exist only in the file.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace Quillmoor::Plus {

struct Reminder {
    double delaySeconds = 0;  // after the app leaves the foreground
    std::string textKey;      // localized text of the notification
    bool operator==(const Reminder&) const = default;
};

struct GameSettings {
    struct OfflineEarnings {
        double offlineEarningRate = 5;  // percent of the base earning rate per second away
        int DoubleCost = 5;             // rubies to double the offer
        bool operator==(const OfflineEarnings&) const = default;
    } offlineEarnings;

    struct BonusOffer {
        int RubyCost = 2;  // rubies for a doubling
        bool operator==(const BonusOffer&) const = default;
    } bonusOffer;

    // Rewarded videos: the unit ids tried in this order (high, middle, all) and the request's
    // targeting keyword.
    struct RewardedVideo {
        std::string adUnitIdHigh;
        std::string adUnitIdMiddle;
        std::string adUnitIdAll;
        std::string keyword;
        bool operator==(const RewardedVideo&) const = default;
    } rewardedVideo;

    // The desktop's stand-in advertising network: house videos made from the game's own content.
    struct HouseVideo {
        double clipSeconds = 15;               // one clip, watched to its end for the reward
        double loadSeconds = 1.5;              // how long a load takes to answer
        std::vector<std::string> filledUnits;  // unit ids that fill; empty: every one does
        bool operator==(const HouseVideo&) const = default;
    } houseVideo;

    struct Rate {
        std::string Link;  // the app's page in the device's store
        bool operator==(const Rate&) const = default;
    } rate;

    // Web address prefixes of an app page in the two stores, and this app's ids there.
    struct Share {
        std::string Gurl;
        std::string GAppID;
        std::string Aurl;
        std::string AAppID;
        bool operator==(const Share&) const = default;
    } share;

    // The maker's pages opened from the settings window.
    struct Links {
        std::string HomePage;
        std::string Facebook;
        std::string Twitter;
        std::string Tiktok;
        bool operator==(const Links&) const = default;
    } links;

    // Reminders scheduled when the app goes to the background, in this order.
    struct Notifications {
        std::vector<Reminder> reminders = {
            {259200, "Notice03"}, {604800, "Notice04"}, {4500, "Notice01"},  {86400, "Notice02"},
            {150000, "Notice03"}, {300000, "Notice04"}, {40000, "Notice01"}, {20000, "Notice02"},
        };
        bool operator==(const Notifications&) const = default;
    } notifications;

    struct CrossPromotion {
        std::string appList;  // resource path of the promoted-app list; empty: none
        bool locked = true;   // the corner is built but never shown
        // Unlocked: seconds one app shows before another does.
        int rotateSeconds = 30;
        bool operator==(const CrossPromotion&) const = default;
    } crossPromotion;

    // The main tick's periodic save commits the store at most once in this many seconds of
    // game time (0: at every payout that saves). A kill loses at most these seconds of payouts;
    // quitting, pausing and every player action still commit at once.
    struct PeriodicSave {
        double minSecondsBetween = 1;
        bool operator==(const PeriodicSave&) const = default;
    } periodicSave;

    // Events are written to the player's own data folder only; false records none.
    struct Analytics {
        bool enabled = true;
        bool operator==(const Analytics&) const = default;
    } analytics;

    bool operator==(const GameSettings&) const = default;
};

inline constexpr std::string_view kGameSettingsPath = "config/game.json";

// Reads a settings text; `text` absent means the file is missing. `fileName` names it in the log.
GameSettings ReadGameSettings(const std::string* text, std::string_view fileName, engine::Log& log);

// Reads kGameSettingsPath from the resources (defaults when there are none).
GameSettings LoadGameSettings(const engine::Resources* resources, engine::Log& log);

}  // namespace Quillmoor::Plus
