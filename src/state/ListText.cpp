/*
 * Turns lists of numbers into comma-joined text and back. Joining sends each entry through
 * FormatNumber; parsing cuts the text with SplitAtAny and hands each piece to a number parser, so
 * an unreadable piece keeps its place without a value.
 */
#include "state/ListText.h"

#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

template <class T>
std::string Join(const std::vector<T>& entries) {
    std::string out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ',';
        out += FormatNumber(entries[i]);
    }
    return out;
}

template <class T, class Parse>
std::vector<ListEntry<T>> ParseEntries(std::string_view text, Parse parse) {
    std::vector<ListEntry<T>> entries;
    // SplitAtAny answers empty text with one empty piece, so without this return the empty list
    // would read back as one unreadable entry.
    if (text.empty()) return entries;
    for (std::string_view piece : SplitAtAny(text, ",")) entries.push_back({piece, parse(piece)});
    return entries;
}

}  // namespace

std::string JoinList(const std::vector<std::int32_t>& entries) { return Join(entries); }
std::string JoinList(const std::vector<double>& entries) { return Join(entries); }

std::vector<ListEntry<std::int32_t>> ParseIntEntries(std::string_view text) {
    return ParseEntries<std::int32_t>(text, ParseInt32);
}

std::vector<ListEntry<double>> ParseDoubleEntries(std::string_view text) {
    return ParseEntries<double>(text, ParseDouble);
}

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto stop = text.find_first_of(separators, start);
        if (stop == std::string_view::npos) break;
        pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    // The rest after the last separator counts even when it is empty: "3,,5," gives "3", "", "5"
    // and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace Quillmoor::Zarvok
