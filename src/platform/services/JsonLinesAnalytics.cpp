#include "platform/services/JsonLinesAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/engine/WallClock.h"

namespace engine {

namespace fs = std::filesystem;

JsonLinesAnalytics::JsonLinesAnalytics(fs::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

void JsonLinesAnalytics::CheckAndFixDependencies(std::function<void(AnalyticsDependency)> answer) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Opening for appending creates nothing new when the file exists and proves the folder can
    // take the file when it does not.
    const bool writable = !error && std::ofstream(file(), std::ios::app | std::ios::binary).good();
    if (answer)
        answer(writable ? AnalyticsDependency::Available
                        : AnalyticsDependency::UnavailablePermission);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
    if (!collecting_) return;
    RotateWhenFull();
    const nlohmann::json line = {
        {"time", FormatIsoLocalTime(clock_ ? clock_->Now() : SystemWallClock().Now())},
        {"name", name},
        {"parameter", parameter},
        {"value", value},
    };
    // A name that is not UTF-8 is written with replacement characters rather than refused.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out_ << text << '\n';
    out_.flush();
    if (!out_) {
        out_.close();  // the next event tries again on a fresh stream
        throw std::runtime_error("cannot append to " + file().string());
    }
    size_ += text.size() + 1;
}

void JsonLinesAnalytics::OpenWhenClosed() {
    if (out_.is_open()) return;
    out_.clear();
    out_.open(file(), std::ios::app | std::ios::binary);
    std::error_code error;
    size_ = fs::file_size(file(), error);
    if (error) size_ = 0;
}

void JsonLinesAnalytics::RotateWhenFull() {
    OpenWhenClosed();
    if (size_ < maxBytes_) return;
    out_.close();
    std::error_code error;
    fs::rename(file(), folder_ / kRotatedFileName, error);
    if (error)
        throw std::runtime_error("cannot rotate " + file().string() + ": " + error.message());
    OpenWhenClosed();
}

}  // namespace engine
