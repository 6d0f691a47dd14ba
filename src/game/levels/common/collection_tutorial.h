// The pages with which the first chapter's tutorial greets the first achievement, collectible or morphing object.
#pragma once

#include <string>

namespace casebook {

class Hub;

// Does nothing outside that tutorial. `overtaken` is the page that would have pointed the thing out.
void ExplainFirstFind(Hub& cmn, const std::string& page, const std::string& overtaken = {});

}  // namespace casebook
