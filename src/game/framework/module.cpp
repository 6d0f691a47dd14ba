/*
 * Passes each event of a close-up to the hook that its owner filled in, where an unset hook does
 * nothing, and builds the path of a module's scene file.
 */
#include "game/framework/module.h"

#include "game/framework/names.h"

namespace casebook {
namespace {

// By value, since a hook may replace itself.
void Run(host::Callback hook) {  // NOLINT(performance-unnecessary-value-param)
  if (hook) hook();
}

}  // namespace

void CloseUpTable::PreOpen() { Run(pre_open); }
void CloseUpTable::Open() { Run(open); }
void CloseUpTable::PreClose() { Run(pre_close); }
void CloseUpTable::Close() { Run(close); }
void CloseUpTable::Reset() { Run(reset); }
void CloseUpTable::Skip() { Run(skip); }
void CloseUpTable::HoComplete() { Run(ho_complete); }

std::string ModulePath(const std::string& level, const std::string& module) {
  // A module name without an underscore would leave the file name as a bare "mod_".
  return "assets/levels/" + level + "/" + module + "/mod_" + GetObjectName(module);
}

}  // namespace casebook
