// A parsed XML data file that can say where in it something is wrong. For the host's own sources only.
#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace host {

// Whatever is wrong throws `DataError`, with file and line.
class XmlFile {
 public:
  XmlFile(std::string file, const std::string& root_name);
  XmlFile(std::string file, std::string bytes, const std::string& root_name);  // Bytes read already.
  XmlFile(const XmlFile&) = delete;  // The document points into its own bytes.
  XmlFile& operator=(const XmlFile&) = delete;

  pugi::xml_node Root() const { return document_.document_element(); }
  // The elements under a node, all of which must have that name.
  std::vector<pugi::xml_node> Children(pugi::xml_node parent, const std::string& name) const;
  std::string Required(pugi::xml_node node, const std::string& attribute) const;
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }  // "file:line"
  std::ptrdiff_t Line(pugi::xml_node node) const { return Line(node.offset_debug()); }
  const std::string& File() const { return file_; }

 private:
  void Parse(const std::string& root_name);
  std::string Where(std::ptrdiff_t offset) const;
  std::ptrdiff_t Line(std::ptrdiff_t offset) const;

  std::string file_;
  std::vector<std::ptrdiff_t> line_starts_{0};
  std::string bytes_;  // Parsed where they lie: the document's names and values are in them.
  pugi::xml_document document_;
};

}  // namespace host
