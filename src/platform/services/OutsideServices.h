#pragma once
// The outside SDKs a scene talks to, chosen by whoever builds it: the executable passes its
// stand-ins, tests pass recording or scriptable fakes. One left null is replaced by a null
// service that logs, once per operation, what was asked and answers "not available"; save files
// alone stay null where the platform has none, and the game then offers no export or import.
namespace engine {

class Adverts;
class Consent;
class Analytics;
class LocalNotifications;
class Review;
class Share;
class SaveFiles;

struct OutsideServices {
    Adverts* adverts = nullptr;
    Consent* consent = nullptr;
    Analytics* analytics = nullptr;
    LocalNotifications* notifications = nullptr;
    Review* review = nullptr;
    Share* share = nullptr;
    SaveFiles* saveFiles = nullptr;
};

}  // namespace engine
