// Finds the file or the stand-in behind a path such as "assets/cursors/cursor".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/draw_list.h"

namespace host {

class Assets {
 public:
  explicit Assets(std::vector<std::string> dirs);  // Throws `DataError` when one is not there.
  ~Assets();

  // The path comes with its extension.
  std::optional<std::string> FindFile(const std::string& path) const;
  struct FileRead {
    std::string file;
    std::string bytes;
  };
  // The file that `FindFile` finds, and its bytes: nothing when there is none, or when it cannot be read.
  std::optional<FileRead> ReadFile(const std::string& path) const;
  // Every file with that extension in the folder and below it, sorted.
  std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) const;

  // "<path>.png", else "<path>.svg", else the stand-in declared for the path, else a card with its last word.
  const Picture& FindPicture(const std::string& path);
  bool FallsBackToCard(const std::string& path);
  // From now on the path stands for that file outside the assets, a PNG written by the game. False, with the path
  // left as it was, unless the file is a whole and sound PNG.
  bool DeclarePictureFile(const std::string& path, const std::string& file);
  // Gives what the path stands for from now on: the stand-in, unless there is a file.
  const Picture& DeclareStandIn(const std::string& path, const StandIn& stand_in, Vec2 size);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace host
