#pragma once
// Reading a JSON text with a fault that names its place: the line and column of a syntax error,
// counted from 1, so a data file's message points where an editor shows it.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonSyntaxError {
    int line = 1;
    int column = 1;
    std::string reason;  // e.g. "syntax error while parsing object - unexpected '}'"
    std::string Where() const { return std::to_string(line) + ":" + std::to_string(column); }
};

// The line and column of the character at `offset` (0-based) of `text`; the end of the text is a
// valid place.
JsonSyntaxError PlaceOf(std::string_view text, std::size_t offset);

// Parses `text` into `into`; the syntax error when it is not JSON (then `into` is left null).
std::optional<JsonSyntaxError> ParseJson(std::string_view text, nlohmann::json& into);

}  // namespace engine
