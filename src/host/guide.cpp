/*
 * Reads the guide's XML into nested structures, keeping the document's order. The table of
 * contents and the chapters are read separately, and nothing checks that they agree.
 */
#include "host/guide.h"

#include "host/assets.h"
#include "host/xml_file.h"

namespace host {
namespace {

Guide::Page ReadPage(const XmlFile& file, pugi::xml_node node) {
  Guide::Page page;
  for (const pugi::xml_node text : node.children("text")) {
    // Looks at the text gathered so far, so an empty first element brings no separator, while an
    // empty later one does.
    if (!page.text.empty()) page.text += "&nl&";
    page.text += text.text().get();
  }
  for (const pugi::xml_node image : node.children("image")) page.images.push_back({file.Required(image, "src")});
  return page;
}

}  // namespace

std::optional<Guide> ReadGuide(const Assets& assets, const std::string& path) {
  const std::optional<std::string> found = assets.FindFile(path);
  if (!found) return std::nullopt;
  const XmlFile file(*found, "guide");

  Guide guide;
  const pugi::xml_node toc = file.Root().child("toc");
  guide.toc.header = toc.attribute("header").value();
  for (const pugi::xml_node entry : file.Children(toc, "chapter")) guide.toc.chapters.emplace_back(entry.text().get());
  for (const pugi::xml_node node : file.Root().children("chapter")) {
    // The reference holds only until the next chapter is added, so the pages are filled in at
    // once.
    Guide::Chapter& chapter = guide.chapters.emplace_back(Guide::Chapter{file.Required(node, "header")});
    for (const pugi::xml_node page : file.Children(node, "page")) chapter.pages.push_back(ReadPage(file, page));
  }
  return guide;
}

}  // namespace host
