// The strategy guide's document as a ring of numbered pages.
#pragma once

#include <string>
#include <vector>

namespace host {
struct Guide;
}

namespace casebook {

struct GuideBook {
  // The guide's own pages are numbered from 1.
  static constexpr int CONTENTS_PAGE = -1;
  static constexpr int EMPTY_PAGE = 0;

  struct Page {
    std::string title;
    std::string text;  // Dashed lines.
    std::vector<std::string> pictures;
  };
  struct Entry {
    std::string title;
    int page = EMPTY_PAGE;  // Where its chapter starts, if there is one of that title.
  };

  GuideBook(const host::Guide& document, const std::string& picture_folder);

  int PageCount() const { return static_cast<int>(pages.size()); }
  int Next(int page) const;
  int Previous(int page) const;

  std::string contents_title;
  std::vector<Entry> contents;
  std::vector<Page> pages;
};

}  // namespace casebook
