#pragma once
// Sharing: the picture of the highest unlocked axe (the unlock window's share button) or an
// invitation text with both store links. A tip says where it went (a file, the clipboard) or that
// it went nowhere; each share that went somewhere counts for the share mission.
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class Share;
struct Shared;
}  // namespace engine

namespace Quillmoor::Plus {

class ShareManager : public engine::SingleInstance<ShareManager> {
public:
    // Scene data (from the settings file): store page prefixes and this app's ids there.
    std::string Gurl, GAppID, Aurl, AAppID;
    engine::Share* share = nullptr;  // the platform's share sheet

    std::string image;  // the last shared picture

    void ShareImg();
    void ShareString();
    // The invitation: "ShareMsg" and the two store links.
    std::string ShareText() const;

    static constexpr int kShareMission = 6;
    static constexpr float kTipSeconds = 3.0f;

private:
    void AfterShare(const engine::Shared& where);
};

}  // namespace Quillmoor::Plus
