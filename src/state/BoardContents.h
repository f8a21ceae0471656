#pragma once
// What the board tells the save: for every mat in board order, the level of the axe standing on
// it and the level of the axe inside the closed box standing on it (0 = none; a box holding axe
// index 0 is level 1). The board implements this; GameDataManager asks it at every save.
#include <cstdint>
#include <vector>

namespace Quillmoor::Zarvok {

struct MatContents {
    std::int32_t axeLevel = 0;
    std::int32_t boxLevel = 0;
};

class BoardContents {
public:
    virtual ~BoardContents() = default;
    virtual std::vector<MatContents> MatContentsInOrder() const = 0;
};

}  // namespace Quillmoor::Zarvok
