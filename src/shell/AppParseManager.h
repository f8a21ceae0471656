#pragma once
// The promoted apps of the cross-promotion corner, read from a tab-separated text: a header line,
// then one app per line (id, name, icon path, Android address, iOS address).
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

class AppParseManager {
public:
    static constexpr std::string_view kTrackingTag = "&utm_source=rp_tolvanic";
    // Lines end at CR or LF; empty lines and the header are skipped, so are lines of fewer than
    // five fields.
    static std::vector<AppInfo> Parse(std::string_view text);
};

}  // namespace Quillmoor::Plus
