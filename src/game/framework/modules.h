// The loaded modules of the level, by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/framework/module.h"

namespace casebook {

class Modules : public Service {
 public:
  using Service::Service;

  // Constructs the module and loads its scene file, from `path` unless the row names another. `Init` is the caller's.
  Module& Add(const ModuleRow& row, const std::string& path);
  // As `Add`, but the scene file is loaded, and `then` run, only once `Build` asks for the module.
  Module& AddUnbuilt(const ModuleRow& row, const std::string& path, host::Callback then);
  void Build(const std::string& name);  // Does nothing for a module that is built, or for a name that has none.
  // An empty table for a close-up ("zz_table") or an opened item ("device"); an earlier one of that name is emptied.
  CloseUpTable& DefineCloseUp(const std::string& name);

  // Null when there is none.
  Module* Find(const std::string& name) const;
  Place* FindPlace(const std::string& name);  // A module or a close-up table.
  template <class Class>
  Class* FindAs(const std::string& name) const {
    return dynamic_cast<Class*>(Find(name));
  }

  // `cmn.modules["zz_table"].Reset()`: a name that has no code of its own gives a place that does nothing.
  Place& operator[](const std::string& name);

 private:
  struct Unbuilt {
    std::string path;
    host::Scene::Rename rename;
    host::Callback then;
  };

  Module& Construct(const ModuleRow& row);

  std::map<std::string, std::unique_ptr<Module>> modules_;
  std::map<std::string, Unbuilt> unbuilt_;
  std::map<std::string, CloseUpTable> close_ups_;
  Place nowhere_;
};

}  // namespace casebook
