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
};

// Writes Info to stdout and Error to stderr, one line each.
class ConsoleLog final : public Log {
public:
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
};

// Keeps every line; optionally echoes to the console.
class RecordingLog final : public Log {
public:
    explicit RecordingLog(bool echo = false) : echo_(echo) {}
    void Info(std::string_view line) override;
    void Error(std::string_view line) override;
    const std::vector<std::string>& infos() const { return infos_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool Contains(std::string_view fragment) const;  // in either stream
private:
    bool echo_;
    std::vector<std::string> infos_, errors_;
};

}  // namespace engine
