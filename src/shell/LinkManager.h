#pragma once
// A confirmation window with an app's icon that opens one web address (the promoted apps' corner
// sets the icon and the address). The address opens through the device's URL opener, which takes
// only http and https addresses; the window stays open.
#include <string>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Quillmoor::Plus {

class LinkManager : public engine::SingleInstance<LinkManager> {
public:
    // Scene data.
    engine::GameObject* UIObj = nullptr;
    engine::Image* iconimg = nullptr;
    std::string Address;

    void UIShow();
    void UIHide();
    void SetImg(const engine::Image& image);
    void SetLink(const std::string& address) { Address = address; }
    void OpenLink();
};

}  // namespace Quillmoor::Plus
