// Reads the strategy guide's document:
//
//   <guide>
//     <toc header="Contents"><chapter>The pier</chapter></toc>
//     <chapter header="The pier">
//       <page><text>Take the oar.&amp;nl&amp;Row out.</text><image src="pier_01.png"/></page>
//     </chapter>
//   </guide>
//
// A page may have several <text> elements, which are joined by "&nl&".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

class Assets;

struct Guide {
  struct Contents {
    std::string header;
    std::vector<std::string> chapters;
  };
  struct Image {
    std::string src;
  };
  struct Page {
    std::string text;
    std::vector<Image> images;
  };
  struct Chapter {
    std::string header;
    std::vector<Page> pages;
  };

  Contents toc;
  std::vector<Chapter> chapters;
};

// The path comes with its extension. Nothing when there is no such file; throws `DataError` for a malformed one.
std::optional<Guide> ReadGuide(const Assets& assets, const std::string& path);

}  // namespace host
