#include "app/SceneParts.h"

namespace Quillmoor::Zarvok {

void BuildBoardObjects(engine::Scene& /*scene*/) {}

}  // namespace Quillmoor::Zarvok
