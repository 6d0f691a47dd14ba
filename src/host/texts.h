// The text tables: every line that the player reads, by its id.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class Assets;
class Diagnostics;

class Texts {
 public:
  Texts(const Assets& assets, Diagnostics& diagnostics) : assets_(assets), diagnostics_(diagnostics) {}

  // A table such as "assets/strings" is every XML file below that folder: <strings><s id="x">Text {1}</s></strings>.
  // It is read once. Throws `DataError` for a malformed file or a duplicate id.
  void Load(const std::string& table);

  bool Has(const std::string& id) const { return lines_.contains(id); }
  // Puts the parameters in place of {1} to {5}. An unknown id is recorded as a fault and stands for itself; the empty
  // id is the empty text.
  std::string Get(const std::string& id, const std::vector<std::string>& parameters = {}) const;
  // Gives each line, in the order of the ids, a second id that `rename` answers, unless that is empty or taken.
  void Derive(const std::function<std::string(const std::string& id)>& rename);

 private:
  struct Line {
    std::string text;
    std::string where;
  };

  const Assets& assets_;
  Diagnostics& diagnostics_;
  std::set<std::string> tables_;
  std::unordered_map<std::string, Line> lines_;
};

}  // namespace host
