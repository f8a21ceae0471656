#include "app/SceneParts.h"

namespace Quillmoor::Zarvok {

void BuildHudObjects(engine::Scene& /*scene*/) {}

}  // namespace Quillmoor::Zarvok
