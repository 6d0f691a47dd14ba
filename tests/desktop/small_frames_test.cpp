#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/fonts.h"
#include "desktop/screenshot.h"
#include "desktop/screenshot_requests.h"
#include "host/diagnostics.h"
#include "host/disk_limit.h"
#include "host/draw_list.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/scene.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr Size FRAME{320, 240};

// The small frames that the game keeps of a table, as the window draws them between its frames.
class SmallFrames : public testing::Test {
 protected:
  SmallFrames() {
    fs::create_directories(options.data_dir);
    engine.diagnostics.Listen([this](const host::Diagnostics::Entry& entry) { told.push_back(entry.text); });
    engine.scene.Load("assets/desktop/table");
    engine.scene["table"].AttachTo(host::LEVEL_LAYER);
  }
  ~SmallFrames() override { fs::remove_all(options.data_dir); }

  void Keep(const std::string& to) {
    engine.bus.Send(host::SmallFrameRequest{to, FRAME.width, FRAME.height, {}, [this] { ++written; }});
    requests.Serve();
    requests.Finish();
  }
  // The level as a frame drawn afresh, whole, shows it.
  Image Fresh() const {
    host::DrawList list;
    engine.DrawLevel(list);
    list.stage_width = std::min(list.stage_width, host::STAGE_HEIGHT * FRAME.width / FRAME.height);
    return TakeScreenshot(list, const_cast<Fonts&>(fonts), FRAME);
  }
  static bool SamePixels(const Image& a, const Image& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.size().height; ++y) {
      for (int x = 0; x < a.size().width; ++x) {
        const Pixel p = a.At(x, y), q = b.At(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
      }
    }
    return true;
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(options.data_dir)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  static fs::file_time_type Stamp(const std::string& path) { return fs::last_write_time(path); }

  const host::Options options{.asset_dirs = {"tests/assets", "assets"},
                              .data_dir = testing::TempDir() + "casebook_frames_" + std::to_string(getpid()),
                              .flush_saves = false,
                              .config = {{"sound.device", "false"}}};
  Fonts fonts;
  host::Engine engine{options, &fonts};
  ScreenshotRequests requests{engine, fonts, options};
  const std::string file = options.data_dir + "/card.png";
  int written = 0;
  std::vector<std::string> told;
};

// Each kept frame is the picture that a frame drawn afresh would give, though only what changed is drawn again; one
// that would change nothing leaves the file alone, unless the file is no longer the one written or the last frame was
// another file's. Nothing but the files is left in the folder.
TEST_F(SmallFrames, AFrameIsTheLevelDrawnAfreshAndIsWrittenOnlyWhenItChanged) {
  Keep(file);
  ASSERT_EQ(written, 1);
  EXPECT_TRUE(SamePixels(Image::Load(file, FRAME), Fresh()));
  const auto first = Stamp(file);

  Keep(file);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(Stamp(file), first);

  engine.scene["coin"].SetPosition({500, 300});
  Keep(file);
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(SamePixels(Image::Load(file, FRAME), Fresh()));

  const struct {
    const char* change;
    void (*make)(const std::string&);
  } others[] = {
      {"overwritten", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "not a picture"; }},
      {"removed", [](const std::string& path) { fs::remove(path); }},
  };
  for (const auto& [change, make] : others) {
    SCOPED_TRACE(change);
    make(file);
    const int before = written;
    Keep(file);
    EXPECT_EQ(written, before + 1);
    EXPECT_TRUE(SamePixels(Image::Load(file, FRAME), Fresh()));
  }
  // The same picture for another file, and then again for this one, is written each time.
  const std::string other = options.data_dir + "/other.png";
  for (const std::string& each : {other, file}) {
    const int before = written;
    Keep(each);
    EXPECT_EQ(written, before + 1) << each;
    EXPECT_TRUE(SamePixels(Image::Load(each, FRAME), Fresh()));
  }
  fs::remove(other);
  EXPECT_THAT(FilesInFolder(), testing::ElementsAre("card.png"));
  EXPECT_THAT(told, testing::IsEmpty());
}

// A frame that cannot be written is told on the debug output and not as written, leaves no file behind, and the next
// one, in a place where it can, is written whole.
TEST_F(SmallFrames, AFrameThatCannotBeWrittenLeavesNothingAndTheNextOneIsWritten) {
  const std::string nowhere = options.data_dir + "/missing/card.png";
  Keep(nowhere);
  EXPECT_EQ(written, 0);
  EXPECT_FALSE(fs::exists(nowhere));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], testing::HasSubstr(nowhere));

  Keep(file);
  EXPECT_EQ(written, 1);
  EXPECT_TRUE(SamePixels(Image::Load(file, FRAME), Fresh()));
}

// A frame that fails halfway, as on a full disk, over a card that is there: the stale card goes with it, and so does
// the temporary that the frame was being written into, so that the room's own picture stands in until the next frame,
// which is written whole.
TEST_F(SmallFrames, AFrameCutShortByAFullDiskTakesTheStaleCardAway) {
  Keep(file);
  ASSERT_EQ(written, 1);
  engine.scene["coin"].SetPosition({500, 300});
  {
    const DiskLimit full(1024);
    Keep(file);
  }
  EXPECT_EQ(written, 1);
  EXPECT_THAT(FilesInFolder(), testing::IsEmpty());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_THAT(told[0], testing::HasSubstr(file));

  Keep(file);
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(SamePixels(Image::Load(file, FRAME), Fresh()));
  EXPECT_THAT(FilesInFolder(), testing::ElementsAre("card.png"));
}

}  // namespace
}  // namespace desktop
