#pragma once
// Log output: plain lines and an error stream. The headless backend records them so tests can
// check that bad data was reported.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    virtual ~Log() = default;
    virtual void Info(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
    // What only a developer looking into a fault wants to read; dropped unless asked for.
    virtual void Debug(std::string_view /*line*/) {}
};

// Writes Info to stdout and Error to stderr, one line each; Debug lines only when `verbose`.
class ConsoleLog final : public Log {
public:
    explicit ConsoleLog(bool verbose = false) : verbose_(verbose) {}
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
    void Debug(std::string_view line) override;

private:
    bool verbose_;
};

// Keeps every line; optionally echoes Info and Error to the console, and Debug with `echoDebug`.
class RecordingLog final : public Log {
public:
    explicit RecordingLog(bool echo = false, bool echoDebug = false)
        : echo_(echo), echoDebug_(echoDebug) {}
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
    void Debug(std::string_view line) override;
    const std::vector<std::string>& infos() const { return infos_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& debugs() const { return debugs_; }
    bool Contains(std::string_view fragment) const;  // in any of the three
private:
    bool echo_, echoDebug_;
    std::vector<std::string> infos_, errors_, debugs_;
};

}  // namespace engine
