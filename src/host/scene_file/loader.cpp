#include "host/scene_file/loader.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/engine.h"
#include "host/graph/graph.h"
#include "host/scene_file/look.h"
#include "host/scene_file/object_reader.h"
#include "host/scene_file/source.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

std::string Renamed(const std::string& name, const Scene::Rename& rename) {
  if (rename.from.empty()) return name;
  std::string renamed;
  for (std::size_t at = 0; at < name.size();) {
    const auto pair = [&]() -> std::pair<std::string_view, std::string_view> {
      for (const auto& [from, to] : rename.first) {
        if (name.compare(at, from.size(), from) == 0) return {from, to};
      }
      if (name.compare(at, rename.from.size(), rename.from) == 0) return {rename.from, rename.to};
      return {};
    }();
    if (pair.first.empty()) {
      renamed += name[at++];
    } else {
      renamed += pair.second;
      at += pair.first.size();
    }
  }
  return renamed;
}

// False when the element is no declaration.
bool ReadDeclaration(Element& element, Assets& assets, std::vector<std::string>& absent_names) {
  if (element.tag == "standin") {
    const std::string res = element.Required("res");
    const Look look = Look::Read(element);
    if (!look.stand_in) element.Fail("a <standin> needs an emoji, a shape, a colour or a caption");
    look.Declare(assets, res);
  } else if (element.tag == "absent") {
    const std::string names = element.Required("names");
    for (const std::string_view name : Words(names)) absent_names.emplace_back(name);
  } else {
    return false;
  }
  element.CheckAllTaken();
  element.CheckChildless();
  return true;
}

// Gathers what one file creates.
struct Draft {
  void Read(std::vector<Element>& elements, std::optional<std::size_t> parent) {
    for (Element& element : elements) {
      ResolveModulePath(element);
      if (ReadDeclaration(element, engine.assets, absent_names)) continue;
      // The picture goes by the name as it is written, so a renamed copy shares the art.
      std::optional<std::string> name = element.Text("name");
      const bool named = name.has_value();
      std::unique_ptr<Node> node = ReadObject(element, named ? source.Beside(*name) : std::string(), engine);
      if (!named) {
        node->name = MakeUpName(element);
      } else {
        node->name = rename.from.empty() ? std::move(*name) : Renamed(*name, rename);
      }
      if (!rename.from.empty()) node->mask = Renamed(node->mask, rename);
      if (named && !names.insert(node->name).second) element.Fail("duplicate name \"" + node->name + '"');

      blueprint.entries.push_back({std::move(node), parent});
      Read(element.children, blueprint.entries.size() - 1);
    }
  }

  // "~/x" lies beside the module's own file, wherever the template that says so is written.
  void ResolveModulePath(Element& element) const {
    if (std::optional<std::string> res = element.TakeEvenIfEmpty("res")) {
      element.Add("res", res->starts_with("~/") ? source.Resolve("." + res->substr(1)) : std::move(*res));
    }
  }

  std::string MakeUpName(const Element& element) const {
    const Origin& use = element.Use();
    return engine.scene.graph().MakeUpName(use.file->ShortWhere(use.node));
  }

  Engine& engine;
  const Source& source;
  const Scene::Rename& rename;
  std::vector<std::string>& absent_names;
  Blueprint blueprint;
  std::unordered_set<std::string_view> names;
};

}  // namespace

Scene::Loader::Loader(Engine& engine) : engine_(engine) {}
Scene::Loader::~Loader() = default;

void Scene::Loader::Load(const std::string& module_path, const Rename& rename) {
  opening_.clear();
  Library file = Open(module_path, nullptr);
  std::vector<Element> body = file.source->Expand();
  Draft draft{engine_, *file.source, rename, file.absent_names};
  draft.Read(body, std::nullopt);

  Graph& graph = engine_.scene.graph();
  for (const std::string& name : file.absent_names) graph.DeclareAbsent(Renamed(name, rename));
  for (const Blueprint::Entry& entry : draft.blueprint.entries) graph.DeclareSequences(*entry.node);
  graph.Build(std::move(draft.blueprint));
}

Scene::Loader::Library Scene::Loader::Open(const std::string& path, const Origin* importer) {
  const std::optional<std::string> file = engine_.assets.FindFile(path + ".xml");
  if (!file && importer) throw DataError(importer->Where(), "there is no scene file \"" + path + ".xml\"");
  if (!file) throw DataError(path + ".xml", "there is no such scene file");

  Library opened{std::make_unique<Source>(path, *file)};
  opening_.push_back(path);
  for (const Source::Import& import : opened.source->Imports()) {
    const Library& imported = Import(import.path, import.origin);
    opened.source->Include(*imported.source);
    opened.absent_names.insert(opened.absent_names.end(), imported.absent_names.begin(), imported.absent_names.end());
  }
  opening_.pop_back();
  return opened;
}

const Scene::Loader::Library& Scene::Loader::Import(const std::string& path, const Origin& importer) {
  if (const auto known = libraries_.find(path); known != libraries_.end()) return known->second;
  if (std::ranges::count(opening_, path) > 0) throw DataError(importer.Where(), '"' + path + "\" imports itself");

  Library library = Open(path, &importer);
  for (Element& element : library.source->Expand()) ReadDeclaration(element, engine_.assets, library.absent_names);
  return libraries_.emplace(path, std::move(library)).first->second;
}

}  // namespace host
