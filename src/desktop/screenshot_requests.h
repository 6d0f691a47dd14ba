// Answers the game's requests for a screenshot, with numbered files in a folder, and for small frames.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "desktop/canvas.h"
#include "host/bus.h"
#include "host/messages.h"

namespace host {
class Engine;
struct Options;
}  // namespace host

namespace desktop {

class Fonts;

class ScreenshotRequests {
 public:
  // Screenshots go to a folder in the options' data folder; small frames are flushed as its documents are.
  ScreenshotRequests(host::Engine& engine, Fonts& fonts, const host::Options& options);

  ~ScreenshotRequests();

  // Between frames. A failure goes to the debug output, and the game hears nothing. A small frame asked for is also
  // drawn as the level that asked for it ends, which may come first: one asked at a level switch shows that level.
  void Serve();
  // Whether frames must keep coming, however still the game stands: something is asked for, or a small frame is being
  // written, which only a frame served after it ends can tell the game of.
  bool IsBusy() const { return requested_ || small_frame_ || writing_; }
  // A small frame is compressed and written while the game goes on, and done by the first frame served after that:
  // this waits for it, as the game must before it lets go of the data folder.
  void Finish();

 private:
  struct Written {
    unsigned long long device, inode;
    long long bytes, seconds, nanoseconds;
    friend bool operator==(const Written&, const Written&) = default;
  };
  static std::optional<Written> WrittenAs(const std::string& file);
  void ServeSmallFrame();
  void SaveSmallFrame(const host::SmallFrameRequest& request);
  void Failed(const std::string& file, const std::string& failure);

  host::Engine& engine_;
  Fonts& fonts_;
  std::string folder_;
  bool requested_ = false;
  std::optional<host::SmallFrameRequest> small_frame_;  // The last one asked for.
  bool flush_small_frames_;
  // The canvas of the small frames, which keeps the sprites of the rooms at that size: a frame draws only what changed
  // since the last, of any room, and one of the same file that changed nothing is not written again.
  std::unique_ptr<Canvas> small_canvas_;
  Size small_size_;
  std::string small_file_;                // The last one's.
  std::optional<Written> small_written_;  // Its file as it was left, once the canvas's picture is there.
  struct Writing {
    std::string file;
    std::function<void()> written;
    std::future<std::string> done;  // Empty, or why it failed.
  };
  std::optional<Writing> writing_;
  host::Subscription subscription_;
  host::Subscription small_frames_;
  host::Subscription level_ending_;
};

}  // namespace desktop
