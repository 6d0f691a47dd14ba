/*
 * Keeps the level's modules and close-up tables by name, and loads a module's scene file either as
 * it is added or when `Build` first asks for it. Either way the module is registered before its
 * file is read, so lookups already find it.
 */
#include "game/framework/modules.h"

#include <stdexcept>
#include <utility>

namespace casebook {

Module& Modules::Add(const ModuleRow& row, const std::string& path) {
  Module& module = Construct(row);
  scene.Load(row.scene_path.empty() ? path : row.scene_path, row.rename);
  return module;
}

Module& Modules::AddUnbuilt(const ModuleRow& row, const std::string& path, host::Callback then) {
  Module& module = Construct(row);
  unbuilt_[row.name] = {row.scene_path.empty() ? path : row.scene_path, row.rename, std::move(then)};
  return module;
}

void Modules::Build(const std::string& name) {
  // Taking the entry out first means that a second `Build` of the name, even one made from within
  // `then`, finds nothing to do.
  auto entry = unbuilt_.extract(name);
  if (entry.empty()) return;
  Unbuilt& unbuilt = entry.mapped();
  scene.Load(unbuilt.path, unbuilt.rename);
  unbuilt.then();
}

Module& Modules::Construct(const ModuleRow& row) {
  // Checked before `make` runs, so a duplicate is never constructed.
  if (modules_.contains(row.name)) throw std::logic_error("the module " + row.name + " is loaded twice");
  return *modules_.emplace(row.name, row.make(cmn, row.name)).first->second;
}

// Emptying an earlier table assigns into the same map entry, so references to it stay valid.
CloseUpTable& Modules::DefineCloseUp(const std::string& name) { return close_ups_[name] = {}; }

Module* Modules::Find(const std::string& name) const {
  const auto module = modules_.find(name);
  return module == modules_.end() ? nullptr : module->second.get();
}

Place* Modules::FindPlace(const std::string& name) {
  // A module hides a close-up table of the same name.
  if (Module* module = Find(name)) return module;
  const auto close_up = close_ups_.find(name);
  return close_up == close_ups_.end() ? nullptr : &close_up->second;
}

Place& Modules::operator[](const std::string& name) {
  Place* place = FindPlace(name);
  return place ? *place : nowhere_;
}

}  // namespace casebook
