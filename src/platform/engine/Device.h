#pragma once
// What the game asks of the device: its language, a per-installation id, opening an address in
// the browser, quitting.
#include <string>
#include <vector>

namespace engine {

class Log;
class Preferences;
class Random;

class Device {
public:
    virtual ~Device() = default;
    virtual std::string Language() const = 0;    // English name, e.g. "English", "German"
    virtual std::string UniqueIdentifier() = 0;  // stable for this installation
    // True when the address went to a browser; false when it was refused or nothing took it.
    [[nodiscard]] virtual bool OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

// Desktop/headless device: language from the environment (or a set value); the id is a random
// id made once and kept in the store (never a hardware id); Quit raises a flag the frame loop
// reads. OpenURL takes web addresses only (IsWebAddress): anything else is refused with an error
// line, since addresses come from data files; one it takes is logged, recorded and handed on
// (HandOn: nowhere here, to the desktop's opener in the window). A headless device may be told
// that the machine has no browser, so every address it takes then fails to open.
class StandardDevice : public Device {
public:
    // `log`, when given, receives the "Open URL: <url>" lines.
    StandardDevice(Preferences& prefs, Random& random, std::string language, Log* log = nullptr);
    std::string Language() const override { return language_; }
    std::string UniqueIdentifier() override;
    bool OpenURL(const std::string& url) final;
    void SetBrowserAvailable(bool available) { browserAvailable_ = available; }
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    // The addresses taken, in order.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // "English" unless LANG/LC_ALL name another language we know by its ISO code.
    static std::string LanguageFromEnvironment();

protected:
    // False when no browser took the address.
    virtual bool HandOn(const std::string& /*url*/) { return browserAvailable_; }

private:
    Preferences& prefs_;
    Random& random_;
    std::string language_;
    Log* log_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool browserAvailable_ = true;
};

}  // namespace engine
