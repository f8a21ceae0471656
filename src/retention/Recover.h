#pragma once
// The return side of the board's object pools. A finished object first waits in WaitPool; once
// more than 20 objects wait, each return sorts the oldest waiting ones into the holder of their
// kind (told apart by tag), from which GameObjectManager takes them again. Flying icons skip the
// queue and go straight to FlyAniPool.
#include <cstddef>
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace Quillmoor::Zarvok {

class Recover : public engine::Behaviour<Recover> {
public:
    static Recover* instance;
    static constexpr std::size_t kWaitingBeforeSort = 20;

    engine::GameObject* ParticlePool = nullptr;
    engine::GameObject* BoxPool = nullptr;
    engine::GameObject* AxePool = nullptr;
    engine::GameObject* FlyAniPool = nullptr;
    engine::GameObject* WaitPool = nullptr;
    engine::GameObject* AniPool = nullptr;   // coin popups; the same holder popups are taken from
    std::vector<engine::GameObject*> waitList;

    void Awake() override;
    void OnDestroy() override;

    void SetInPool(engine::GameObject* Obj);
    void SetFlyAniInPool(engine::GameObject* Obj);

private:
    void Distribution();
    // Moves the first waiting object to `pool` when it carries `tag`; true when it did.
    bool SortFirst(const char* tag, engine::GameObject* pool);
};

}  // namespace Quillmoor::Zarvok
