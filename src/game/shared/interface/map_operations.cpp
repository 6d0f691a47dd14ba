#include "game/shared/interface/map_operations.h"

namespace casebook {

// No level can have a map yet, and an operation on a widget that the level lacks does nothing.
void MapOperations::MapShow() {}
void MapOperations::MapClose() {}
bool MapOperations::IsInMap() const { return false; }
void MapOperations::VisitMapRoom(const std::string& /*key*/) {}
void MapOperations::LockMapRoom(const std::string& /*key*/, bool /*locked*/) {}
void MapOperations::ActiveTaskRoom(const std::string& /*key*/, bool /*active*/) {}

}  // namespace casebook
