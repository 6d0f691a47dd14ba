/*
 * Flattens the guide's chapters into one list of pages, then links each title in the table of
 * contents to the number of its chapter's first page.
 */
#include "game/interface/guide_book.h"

#include <map>
#include <string_view>

#include "host/guide.h"

namespace casebook {
namespace {

std::string DashedLines(std::string text) {
  constexpr std::string_view BREAK = "&nl&";
  // Turns "a&nl&b" into "- a\n- b".
  for (auto at = text.find(BREAK); at != std::string::npos; at = text.find(BREAK, at)) {
    text.replace(at, BREAK.size(), "\n- ");
  }
  return "- " + text;
}

}  // namespace

GuideBook::GuideBook(const host::Guide& document, const std::string& picture_folder)
    : contents_title(document.toc.header) {
  std::map<std::string, int> first_pages;
  for (const host::Guide::Chapter& chapter : document.chapters) {
    // The next page to be added gets this number: after a first chapter of 3 pages, the second
    // starts at 4. If a title repeats, the first chapter keeps it.
    first_pages.try_emplace(chapter.header, PageCount() + 1);
    for (const host::Guide::Page& source : chapter.pages) {
      Page& page = pages.emplace_back(Page{chapter.header, DashedLines(source.text)});
      for (const auto& image : source.images) {
        page.pictures.push_back(picture_folder + image.src.substr(0, image.src.rfind('.')));
      }
    }
  }
  for (const std::string& title : document.toc.chapters) {
    const auto found = first_pages.find(title);
    contents.push_back({title, found == first_pages.end() ? EMPTY_PAGE : found->second});
  }
}

int GuideBook::Next(int page) const {
  if (page == CONTENTS_PAGE) return 1;
  // With 5 pages, 5 leads to the contents and the contents to 1. The empty page is tested by
  // itself, as 0 + 1 would lead to page 1.
  return page == EMPTY_PAGE || page >= PageCount() ? CONTENTS_PAGE : page + 1;
}

int GuideBook::Previous(int page) const {
  if (page == CONTENTS_PAGE) return PageCount();
  return page <= 1 ? CONTENTS_PAGE : page - 1;
}

}  // namespace casebook
