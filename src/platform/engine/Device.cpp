/*
 * Supplies the installation id, the language and the opening of web addresses. The id is read from
 * the preferences and created on first need; an address must pass IsWebAddress before it is
 * logged, recorded and given to HandOn.
 */
#include "platform/engine/Device.h"

#include <cstdlib>

#include "platform/engine/LocaleLanguage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/WebAddress.h"

namespace engine {

namespace {

constexpr const char* kDeviceIdKey = "deviceId";

// Builds 32 hex digits from two 64-bit draws, taking four bits at a time from the low end: a draw
// ending in 0x2f starts its half with "f2".
std::string RandomHexId(Random& random) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string id;
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = random.Bits();
        for (int digit = 0; digit < 16; ++digit, bits >>= 4) id += kHexDigits[bits & 0xF];
    }
    return id;
}

}  // namespace

// The preferences and the random source are held by reference, so both must outlive the device.
StandardDevice::StandardDevice(Preferences& prefs, Random& random, std::string language, Log* log)
    : prefs_(prefs), random_(random), language_(std::move(language)), log_(log) {}

std::string StandardDevice::UniqueIdentifier() {
    std::string id = prefs_.GetString(kDeviceIdKey);
    if (id.empty()) {
        id = RandomHexId(random_);
        prefs_.SetString(kDeviceIdKey, id);
        prefs_.Flush();  // an id that changed after a kill would look like a new installation
    }
    return id;
}

bool StandardDevice::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (log_)
            log_->Error("Refused to open \"" + url +
                        "\": only http and https addresses are opened");
        return false;
    }
    if (log_) log_->Info("Open URL: " + url);
    // Recorded before the hand-over, so openedUrls also lists addresses that no browser took;
    // refused ones never get here.
    openedUrls_.push_back(url);
    if (HandOn(url)) return true;
    if (log_) log_->Error("No browser took " + url);
    return false;
}

std::string StandardDevice::LanguageFromEnvironment() {
    // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageFromLocale(locale);
    }
    return "English";
}

}  // namespace engine
