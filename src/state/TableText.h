#pragma once
// The text form of the economy tables: lines ended by CR, LF or CR LF, cells separated by TAB.
#include <string_view>
#include <vector>

namespace Quillmoor::Zarvok {

struct TableLine {
    int number;             // 1-based line number in the file, for error messages
    std::string_view text;  // without its line ending
};

// Every line, the header and empty lines included; a CR LF pair ends one line.
std::vector<TableLine> SplitTableLines(std::string_view text);
std::vector<std::string_view> SplitTableCells(std::string_view line);

}  // namespace Quillmoor::Zarvok
