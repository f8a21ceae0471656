/*
 * Cuts table text into numbered lines, which are views into the caller's text and must not outlive
 * it, and a line into cells.
 */
#include "state/TableText.h"

#include "state/ListText.h"

namespace Quillmoor::Zarvok {

std::vector<TableLine> SplitTableLines(std::string_view text) {
    std::vector<TableLine> lines;
    int number = 1;
    std::size_t start = 0;
    // With <=, an empty text or one ending in a line break yields a last empty line: "a\n" gives
    // "a" and "".
    while (start <= text.size()) {
        const auto stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({number, text.substr(start)});
            break;
        }
        lines.push_back({number++, text.substr(start, stop - start)});
        const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
        start = stop + (crlf ? 2 : 1);
    }
    return lines;
}

std::vector<std::string_view> SplitTableCells(std::string_view line) {
    return SplitAtAny(line, "\t");
}

}  // namespace Quillmoor::Zarvok
