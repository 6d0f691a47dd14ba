// The base of the tests that play on a small scene, without a game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/diagnostics.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/operations.h"
#include "host/options.h"
#include "host/pointer.h"
#include "host/scene.h"

namespace host {

// GoogleTest finds this overload through the type of the argument, so a failed comparison of
// points prints their coordinates instead of raw bytes.
inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6; }

// An engine on an assets folder of its own. Scene files can bind `Note(word)`, which notes "word sender".
class Stage {
  // Declared ahead of `engine`, because members are initialized in the order of their declaration
  // and `WithFolders` reads this one.
  std::string folder_ = MakeFolder();

 public:
  using Lines = std::vector<std::string>;

  explicit Stage(Options options = {}) : engine(WithFolders(std::move(options))) {
    engine.diagnostics.Listen([this](const Diagnostics::Entry& entry) {
      if (entry.IsFault()) faults.push_back(entry.text);
    });
    engine.operations.Add("Note", [this](const Call& call) { notes.push_back(call.Text(0) + ' ' + call.sender); });
  }
  ~Stage() { std::filesystem::remove_all(folder_); }

  // The path counts from the stage's own folder. Missing parents are made first, as an output
  // stream creates files but no folders.
  void Write(const std::string& path, const std::string& content) const {
    const std::filesystem::path file = std::filesystem::path(folder_) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  // Puts the objects on the stage, in a group "room".
  void Show(const std::string& objects) {
    Write("assets/rooms/room.xml", "<scene><group name='room'>" + objects + "</group></scene>");
    scene.Load("assets/rooms/room");
    scene["room"].AttachTo(LEVEL_LAYER);
  }

  // Passes no time by itself; a test that wants the clock to move on calls `engine.Advance`.
  void Click(Vec2 point) const {
    pointer.Move(point);
    pointer.Press();
    pointer.Release();
  }

  void Drag(Vec2 from, Vec2 to) const {
    pointer.Move(from);
    pointer.Press();
    pointer.Move(to);
    pointer.Release();
  }

  std::vector<DrawItem> Drawn() const {
    DrawList list;
    engine.Draw(list);
    return list.items;
  }

  // The callback copies the note but keeps a pointer to this stage, so it must not outlive it.
  Callback Note(const std::string& note) {
    return [this, note] { notes.push_back(note); };
  }
  // Empties the list as it returns it, so the next check sees later notes alone.
  Lines TakeNotes() { return std::exchange(notes, {}); }

  Lines notes;
  Lines faults;
  Engine engine;
  Scene& scene = engine.scene;
  Pointer& pointer = engine.pointer;

 private:
  static std::string MakeFolder() {
    // `mkdtemp` overwrites the X's in place, so after the next line `folder` holds the real name.
    std::string folder = std::filesystem::temp_directory_path() / "casebook-stage-XXXXXX";
    std::filesystem::create_directory(std::string(mkdtemp(folder.data())) + "/assets");
    return folder;
  }

  Options WithFolders(Options options) const {
    options.asset_dirs = {folder_ + "/assets"};
    options.data_dir = folder_ + "/data";
    return options;
  }
};

class StageTest : public testing::Test, public Stage {};

}  // namespace host
