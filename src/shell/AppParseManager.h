#pragma once
// The promoted apps of the cross-promotion corner, read from a tab-separated text: a header line,
// then one app per line (id, name, icon path, Android address, iOS address).
//
// Lines end at CR or LF (CR LF counts as one end, so line numbers match an editor's); empty lines
// and the header are skipped. A line gives no app when it has fewer than five fields, or when its
// addresses are not web addresses (http or https; the iOS one may be empty) or its icon is not a
// path inside the game's resources: the addresses are opened and the icons loaded as they stand.
// Such a line is refused and the lines after it are still read.
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor::Plus {

struct AppInfo {
    std::string id;
    std::string name;
    std::string icon;     // resource path of the icon picture
    std::string aaddres;  // Android store address, tracking tag appended
    std::string iaddres;  // iOS store address
    bool IsValid() const { return !aaddres.empty(); }
};

// A line that gave no app: its number, counted from 1, and why.
struct RefusedAppLine {
    int line = 0;
    std::string reason;
};

class AppParseManager {
public:
    static constexpr std::string_view kTrackingTag = "&utm_source=rp_tolvanic";

    std::vector<AppInfo> appList;         // the apps read, in file order
    std::vector<RefusedAppLine> refused;  // the lines refused, in file order

    // Reads `text` into appList and refused, replacing what they held.
    void Parse(std::string_view text);
    // The one log line for the refused lines, naming `fileName` and the first of them; empty
    // when none was refused.
    std::string RefusalReport(std::string_view fileName) const;
};

// A relative path that stays inside the game's resources: no "..", no root, no backslash or colon.
bool IsResourcePath(std::string_view path);

}  // namespace Quillmoor::Plus
