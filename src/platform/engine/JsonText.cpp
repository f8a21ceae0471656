#include "JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// nlohmann's message without its id and position prefix ("[json.exception.parse_error.101]
// parse error at line 2, column 3: ").
std::string ReasonOf(const nlohmann::json::parse_error& error) {
    const std::string message = error.what();
    const std::size_t column = message.find("column ");
    const std::size_t colon = message.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

}  // namespace

JsonSyntaxError PlaceOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    JsonSyntaxError place;
    place.line = 1 + int(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    place.column = 1 + int(offset - lineStart);
    return place;
}

std::optional<JsonSyntaxError> ParseJson(std::string_view text, nlohmann::json& into) {
    try {
        into = nlohmann::json::parse(text);
        return std::nullopt;
    } catch (const nlohmann::json::parse_error& error) {
        into = nullptr;
        // `byte` counts the characters read, the faulty one included.
        JsonSyntaxError place = PlaceOf(text, error.byte == 0 ? 0 : error.byte - 1);
        place.reason = ReasonOf(error);
        return place;
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond a double ("1e999") is no syntax error to nlohmann and comes without a
        // place; its message quotes the number, which is found in the text instead.
        into = nullptr;
        const std::string message = error.what();
        const std::size_t open = message.find('\'');
        const std::size_t close = message.rfind('\'');
        const std::size_t at = open < close ? text.find(message.substr(open + 1, close - open - 1))
                                            : std::string_view::npos;
        JsonSyntaxError place = PlaceOf(text, at == std::string_view::npos ? 0 : at);
        const std::size_t idEnd = message.find("] ");
        place.reason = idEnd == std::string::npos ? message : message.substr(idEnd + 2);
        return place;
    }
}

}  // namespace engine
