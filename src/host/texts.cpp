#include "host/texts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/diagnostics.h"
#include "host/xml_file.h"

namespace host {
namespace {

constexpr char LAST_PARAMETER = '5';

// A parameter that is not given is empty, and braces inside a parameter stay as they are.
std::string Fill(const std::string& line, const std::vector<std::string>& parameters) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool is_slot = line[i] == '{' && i + 2 < line.size() && line[i + 2] == '}' && line[i + 1] >= '1' &&
                         line[i + 1] <= LAST_PARAMETER;
    if (!is_slot) {
      text += line[i];
      continue;
    }
    if (const std::size_t index = line[i + 1] - '1'; index < parameters.size()) text += parameters[index];
    i += 2;
  }
  return text;
}

[[noreturn]] void Duplicate(const std::string& where, const std::string& id, const std::string& first_where) {
  throw DataError(where, "the text \"" + id + "\" is also at " + first_where);
}

}  // namespace

void Texts::Load(const std::string& table) {
  if (tables_.contains(table)) return;
  // A wrong table leaves nothing behind, so that loading it again gives the same error: its lines join the others
  // only once all of its files have been read.
  std::unordered_map<std::string, Line> added;
  for (const std::string& path : assets_.ListFiles(table, ".xml")) {
    const XmlFile file(path, "strings");
    for (const pugi::xml_node node : file.Children(file.Root(), "s")) {
      std::string id = file.Required(node, "id");
      const auto known = lines_.find(id);
      if (known != lines_.end()) Duplicate(file.Where(node), id, known->second.where);
      const auto [line, is_new] = added.try_emplace(std::move(id), Line{node.text().get(), file.Where(node)});
      if (!is_new) Duplicate(file.Where(node), line->first, line->second.where);
    }
  }
  lines_.merge(added);
  tables_.insert(table);
}

std::string Texts::Get(const std::string& id, const std::vector<std::string>& parameters) const {
  if (const auto line = lines_.find(id); line != lines_.end()) return Fill(line->second.text, parameters);
  if (!id.empty()) diagnostics_.Record(Diagnostics::Kind::UnknownText, id);
  return id;
}

void Texts::Derive(const std::function<std::string(const std::string& id)>& rename) {
  std::vector<std::string> ids;
  ids.reserve(lines_.size());
  for (const auto& [id, line] : lines_) ids.push_back(id);
  std::ranges::sort(ids);
  for (const std::string& id : ids) {
    const std::string derived = rename(id);
    if (!derived.empty()) lines_.emplace(derived, lines_.at(id));
  }
}

}  // namespace host
