#pragma once
// The return side of the board's object pools. A finished object first waits in WaitPool; once
// more than 20 objects wait, each return sorts the oldest waiting ones into the holder of their
// kind (told apart by tag), from which GameObjectManager takes them again; coin popups go to the
// home controller's AniPool. Flying icons skip the queue and go straight to FlyAniPool.
#include <cstddef>
#include <vector>

#include "platform/engine/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class Recover : public engine::SingleInstance<Recover> {
public:
    static constexpr std::size_t kWaitingBeforeSort = 20;

    engine::GameObject* ParticlePool = nullptr;
    engine::GameObject* BoxPool = nullptr;
    engine::GameObject* AxePool = nullptr;
    engine::GameObject* FlyAniPool = nullptr;
    engine::GameObject* WaitPool = nullptr;
    std::vector<engine::GameObject*> waitList;

    void SetInPool(engine::GameObject* Obj);
    void SetFlyAniInPool(engine::GameObject* Obj);

private:
    void Distribution();
    // Moves the first waiting object to `pool` when it carries `tag`; the object moved, or null.
    engine::GameObject* SortFirst(const char* tag, engine::GameObject* pool);
    // An object of no known kind would block the queue for good: it is reported and let go.
    void DropUnknownFirst();
};

}  // namespace Quillmoor::Zarvok
