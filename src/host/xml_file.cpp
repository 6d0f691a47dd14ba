/*
 * Loads an XML file into a document that lives in the file's own bytes, and turns offsets in those
 * bytes into `file:line` for errors. Both constructors fill the bytes, then parse them once. Later
 * lookups throw at the first node that does not fit.
 */
#include "host/xml_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "host/data_error.h"
#include "host/files.h"

namespace host {

XmlFile::XmlFile(std::string file, const std::string& root_name) : file_(std::move(file)) {
  std::optional<std::string> bytes = ReadFile(file_);
  if (!bytes) throw DataError(file_, "cannot be read");
  bytes_ = std::move(*bytes);
  Parse(root_name);
}

XmlFile::XmlFile(std::string file, std::string bytes, const std::string& root_name)
    : file_(std::move(file)), bytes_(std::move(bytes)) {
  Parse(root_name);
}

void XmlFile::Parse(const std::string& root_name) {
  // Done before the parse, which rewrites the bytes in place and may drop line breaks; the offsets
  // it reports fit the bytes as read.
  for (auto end = bytes_.find('\n'); end != std::string::npos; end = bytes_.find('\n', end + 1)) {
    line_starts_.push_back(static_cast<std::ptrdiff_t>(end + 1));
  }
  const pugi::xml_parse_result result =
      document_.load_buffer_inplace(bytes_.data(), bytes_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw DataError(Where(result.offset), result.description());
  if (Root().name() != root_name) throw DataError(Where(Root()), "expected <" + root_name + ">");
}

std::vector<pugi::xml_node> XmlFile::Children(pugi::xml_node parent, const std::string& name) const {
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node child : parent.children()) {
    // Stray text between elements is a node without a name, so it is refused too.
    if (child.name() != name) throw DataError(Where(child), "expected <" + name + ">");
    children.push_back(child);
  }
  return children;
}

std::string XmlFile::Required(pugi::xml_node node, const std::string& attribute) const {
  // A missing attribute reads as empty, so both are refused alike.
  std::string value = node.attribute(attribute.c_str()).value();
  if (value.empty()) throw DataError(Where(node), std::string("<") + node.name() + "> needs \"" + attribute + "\"");
  return value;
}

// Made in one go: a table of texts keeps where each of its lines is written.
std::string XmlFile::Where(std::ptrdiff_t offset) const {
  const std::string line = std::to_string(Line(offset));
  std::string where;
  where.reserve(file_.size() + 1 + line.size());
  where.append(file_).append(1, ':').append(line);
  return where;
}

std::ptrdiff_t XmlFile::Line(std::ptrdiff_t offset) const {
  return std::ranges::upper_bound(line_starts_, offset) - line_starts_.begin();
}

}  // namespace host
