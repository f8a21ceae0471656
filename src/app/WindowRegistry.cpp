#include "app/WindowRegistry.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Quillmoor::Zarvok {

namespace {

// Made on first use, so that a registration in any file's static initialisation finds it.
std::vector<RegisteredWindow>& Registry() {
    static std::vector<RegisteredWindow> windows;
    return windows;
}

}  // namespace

void RegisterWindow(RegisteredWindow window) { Registry().push_back(std::move(window)); }

std::vector<RegisteredWindow> RegisteredWindows() {
    std::vector<RegisteredWindow> windows = Registry();
    std::sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) {
        return std::tie(a.order, a.className) < std::tie(b.order, b.className);
    });
    return windows;
}

void BuildRegisteredWindows(const WindowSite& site) {
    for (const RegisteredWindow& window : RegisteredWindows()) window.build(site);
}

}  // namespace Quillmoor::Zarvok
