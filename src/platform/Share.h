#pragma once
// The system share sheet.
#include <string>

namespace engine {

class Share {
public:
    virtual ~Share() = default;
    virtual void ShareImage(const std::string& picturePath) = 0;  // a resource path, no text
    virtual void ShareText(const std::string& text) = 0;
};

}  // namespace engine
