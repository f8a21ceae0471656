#include "app/SceneParts.h"

namespace Quillmoor::Zarvok {

void BuildShellObjects(engine::Scene& /*scene*/) {}

}  // namespace Quillmoor::Zarvok
