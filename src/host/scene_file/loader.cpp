/*
 * Turns a scene file into a blueprint and hands it to the graph once the whole file has been read.
 * Load opens the module and, through Open and Import, its imports depth first; Body yields the
 * elements, from the pre-read form or by expanding the parsed source, and Draft makes nodes of
 * them. Imported libraries stay in libraries_ between loads, while the module itself is opened
 * anew. A DataError can cut Open short with paths still in opening_, so Load clears that list
 * first.
 */
#include "host/scene_file/loader.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/graph/graph.h"
#include "host/scene_file/look.h"
#include "host/scene_file/object_reader.h"
#include "host/scene_file/source.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

// Walks the name once from left to right; at each place the pairs in rename.first are tried in
// their order, then from itself. Text put in is not searched again. With from "door", to "gate"
// and a first pair that maps "doorbell" to itself, "doorbell_door" becomes "doorbell_gate". An
// empty from turns off the whole renaming, the first pairs included.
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
      // Comes first, so that a <standin> and an object both see the resolved path.
      ResolveModulePath(element);
      if (ReadDeclaration(element, engine.assets, absent_names)) continue;
      // The picture goes by the name as it is written, so a renamed copy shares the art.
      std::optional<std::string> name = element.Text("name");
      const bool named = name.has_value();
      std::unique_ptr<Node> node = ReadObject(element, folder, named ? std::string_view(*name) : "", engine);
      if (!named) {
        node->name = MakeUpName(element);
      } else {
        node->name = rename.from.empty() ? std::move(*name) : Renamed(*name, rename);
      }
      if (!rename.from.empty()) node->mask = Renamed(node->mask, rename);
      // The set holds views of node->name, which stay good because the node lives on the heap and
      // keeps its address when the blueprint takes it over. Names are compared after renaming.
      if (named && !names.insert(node->name).second) element.Fail("duplicate name \"" + node->name + '"');

      blueprint.entries.push_back({std::move(node), parent});
      // The entry just added is the parent, so a parent comes before its children in the
      // blueprint.
      Read(element.children, blueprint.entries.size() - 1);
    }
  }

  // "~/x" lies beside the module's own file, wherever the template that says so is written.
  void ResolveModulePath(Element& element) const {
    if (std::optional<std::string> res = element.TakeEvenIfEmpty("res")) {
      // "~/door" is passed on as "./door", relative to the folder; another value is added again as
      // it was.
      element.Add("res", res->starts_with("~/") ? Resolve(folder, "." + res->substr(1)) : std::move(*res));
    }
  }

  std::string MakeUpName(const Element& element) const {
    const Origin& use = element.Use();
    return engine.scene.graph().MakeUpName(use.ShortWhere());
  }

  Engine& engine;
  std::string_view folder;  // The module's own.
  const Scene::Rename& rename;
  std::vector<std::string>& absent_names;
  Blueprint blueprint;
  std::unordered_set<std::string_view> names;
};

}  // namespace

Scene::Loader::Loader(Engine& engine, const std::string& pre_read) : engine_(engine), pre_read_file_(pre_read) {}
Scene::Loader::~Loader() = default;

void Scene::Loader::Load(const std::string& module_path, const Rename& rename) {
  opening_.clear();
  if (!pre_read_) pre_read_ = std::make_unique<PreRead>(pre_read_file_);
  Library file = Open(module_path, nullptr);
  std::vector<Element> body = Body(file);
  // The draft adds the module's own absent names to those of the imports, so the list is complete
  // only after Read.
  Draft draft{engine_, FolderOf(module_path), rename, file.absent_names};
  draft.Read(body, std::nullopt);

  Graph& graph = engine_.scene.graph();
  for (const std::string& name : file.absent_names) graph.DeclareAbsent(Renamed(name, rename));
  for (const Blueprint::Entry& entry : draft.blueprint.entries) graph.DeclareSequences(*entry.node);
  graph.Build(std::move(draft.blueprint));
}

Scene::Loader::Library Scene::Loader::Open(const std::string& path, const Origin* importer) {
  std::optional<Assets::FileRead> read = engine_.assets.ReadFile(path + ".xml");
  if (!read) {
    const std::optional<std::string> file = engine_.assets.FindFile(path + ".xml");
    if (!file && importer) throw DataError(importer->Where(), "there is no scene file \"" + path + ".xml\"");
    if (!file) throw DataError(path + ".xml", "there is no such scene file");
    throw DataError(*file, "cannot be read");
  }
  const std::string& file = read->file;
  std::string& bytes = read->bytes;

  Library opened{path, std::make_unique<const std::string>(file)};
  const PreRead::Entry* entry = pre_read_->Find(path);
  std::vector<Source::Import> imports;
  // The hash is taken of the bytes just read, so a file edited since the form was made is parsed.
  if (entry && entry->hash == HashOfBytes(bytes)) {
    opened.entry = entry;
    for (const PreRead::Import& import : entry->imports) {
      imports.push_back({std::string(import.path), {opened.file.get(), import.line, import.offset}});
    }
  } else {
    opened.source = std::make_unique<Source>(path, file, std::move(bytes));
    imports = opened.source->Imports();
  }

  opening_.push_back(path);
  opened.fresh = opened.entry != nullptr;
  for (const Source::Import& import : imports) {
    Library& imported = Import(import.path, import.origin);
    // One stale import makes this file stale too, because its stored body may hold elements made
    // by that import's templates.
    opened.fresh = opened.fresh && imported.fresh;
    opened.imported.push_back(&imported);
    opened.absent_names.insert(opened.absent_names.end(), imported.absent_names.begin(), imported.absent_names.end());
  }
  opening_.pop_back();
  // Reached when the file itself matched but an import did not; the bytes are still here, since
  // the parse above was skipped.
  if (!opened.fresh && !opened.source) opened.source = std::make_unique<Source>(path, file, std::move(bytes));
  return opened;
}

Scene::Loader::Library& Scene::Loader::Import(const std::string& path, const Origin& importer) {
  if (const auto known = libraries_.find(path); known != libraries_.end()) return known->second;
  // A file enters libraries_ only once it is fully open, so one still being opened is found in
  // opening_: when a imports b and b imports a, the second a stops here.
  if (std::ranges::count(opening_, path) > 0) throw DataError(importer.Where(), '"' + path + "\" imports itself");

  Library library = Open(path, &importer);
  // Only declarations count in an imported file; the result that marks other elements is ignored.
  for (Element& element : Body(library)) ReadDeclaration(element, engine_.assets, library.absent_names);
  return libraries_.emplace(path, std::move(library)).first->second;
}

std::vector<Element> Scene::Loader::Body(Library& library) {
  if (library.fresh) {
    // The templates that made its elements are written in the files that it imports, which are open by now.
    std::vector<const std::string*> files;
    for (const std::string_view path : library.entry->files) {
      const auto imported = libraries_.find(std::string(path));
      // The library being read may not be in libraries_ yet, so it is recognised by its path.
      if (path == library.path) {
        files.push_back(library.file.get());
      } else if (imported != libraries_.end()) {
        files.push_back(imported->second.file.get());
      }
    }
    // Stored origins name files by position, so the list must be complete; with one missing, the
    // file is parsed instead.
    if (files.size() == library.entry->files.size()) {
      if (std::optional<std::vector<Element>> body = pre_read_->Body(*library.entry, files)) {
        ++files_read_.ahead;
        return std::move(*body);
      }
    }
  }
  ++files_read_.parsed;
  return SourceOf(library).Expand();
}

const Source& Scene::Loader::SourceOf(Library& library) {
  // A fresh library has no source until an importer that must be parsed, or a stored body that
  // could not be taken, calls for it.
  if (!library.source) {
    std::optional<std::string> bytes = ReadFile(*library.file);
    if (!bytes) throw DataError(*library.file, "cannot be read");
    library.source = std::make_unique<Source>(library.path, *library.file, std::move(*bytes));
  }
  // The flag is set on the first call, so a later one does not include the imports twice.
  if (!std::exchange(library.includes_imports, true)) {
    for (Library* imported : library.imported) library.source->Include(SourceOf(*imported));
  }
  return *library.source;
}

}  // namespace host
