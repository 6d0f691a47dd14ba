#include "desktop/screenshot_requests.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "desktop/screenshot.h"
#include "host/data_folder.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/options.h"

namespace desktop {
namespace {

std::string UnusedFile(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int number = 1;; ++number) {
    const auto file = folder / ("screenshot_" + std::to_string(number) + ".png");
    if (!std::filesystem::exists(file)) return file.string();
  }
}

// Compressed and written while the game goes on, which only copies the picture. Empty, or why it failed.
std::future<std::string> WriteBesideTheGame(Image picture, std::string file, bool flush) {
  return std::async(std::launch::async, [picture = std::move(picture), file = std::move(file), flush] {
    try {
      const std::error_code error = host::WriteWhole(file, picture.QuickOpaquePng(), flush);
      return error ? error.message() : std::string();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  });
}

// What the small frames' sprites may take before they are painted afresh: many rooms' worth at that size.
constexpr std::size_t SMALL_SPRITES_BYTES = 16 << 20;

}  // namespace

// Which file stands under the name, and as it was last changed: one that anything else has written or replaced since
// differs.
std::optional<ScreenshotRequests::Written> ScreenshotRequests::WrittenAs(const std::string& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return Written{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

ScreenshotRequests::ScreenshotRequests(host::Engine& engine, Fonts& fonts, const host::Options& options)
    : engine_(engine),
      fonts_(fonts),
      folder_(options.data_dir + "/screenshots"),
      flush_small_frames_(options.flush_saves),
      subscription_(engine.bus.Subscribe<host::ScreenshotRequest>([this] { requested_ = true; })),
      small_frames_(engine.bus.Subscribe<host::SmallFrameRequest>(
          [this](const host::SmallFrameRequest& request) { small_frame_ = request; })),
      level_ending_(engine.bus.Subscribe<host::LevelEnding>([this] { ServeSmallFrame(); })) {}

// A frame that is still being written is not left half done, though the game is no longer there to hear of it.
ScreenshotRequests::~ScreenshotRequests() {
  if (writing_) writing_->done.wait();
}

void ScreenshotRequests::Serve() {
  if (writing_ && writing_->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Finish();
  ServeSmallFrame();
  if (!std::exchange(requested_, false)) return;
  host::DrawList list;
  engine_.Draw(list);
  try {
    const std::string file = UnusedFile(folder_);
    SaveScreenshot(list, fonts_, file, engine_.display.Gamma());
    engine_.Run([&] { engine_.bus.Send(host::ScreenshotSaved{file}); });
  } catch (const std::runtime_error& error) {
    engine_.diagnostics.Error(std::string("no screenshot: ") + error.what());
  }
}

void ScreenshotRequests::ServeSmallFrame() {
  if (const std::optional<host::SmallFrameRequest> request = std::exchange(small_frame_, std::nullopt)) {
    SaveSmallFrame(*request);
  }
}

// The middle of the stage in the picture's shape: a wide window's sides are left out rather than shown as bars. It is
// a picture of the room, so the bar and the buttons over it are left out too.
void ScreenshotRequests::SaveSmallFrame(const host::SmallFrameRequest& request) {
  Finish();  // One at a time, in the order asked.
  if (request.width <= 0 || request.height <= 0 || request.file.empty()) return;
  bool ready = true;
  if (request.ready) engine_.Run([&] { ready = request.ready(); });
  if (!ready) return;
  host::DrawList list;
  engine_.DrawLevel(list, request.left_out);
  list.stage_width = std::min(list.stage_width, host::STAGE_HEIGHT * request.width / request.height);
  const Size size{request.width, request.height};
  try {
    if (!small_canvas_ || small_size_ != size || small_canvas_->CachedBytes() > SMALL_SPRITES_BYTES) {
      small_canvas_.reset();
      small_size_ = size;
      small_canvas_ = std::make_unique<Canvas>(size, fonts_, Renderer::Use::Still);
    }
    if (small_file_ != request.file) {
      small_file_ = request.file;
      small_written_.reset();
    }
    const bool changed = small_canvas_->Draw(list, engine_.display.Gamma());
    if (!changed && small_written_ && small_written_ == WrittenAs(request.file)) return;
    small_written_.reset();
    writing_.emplace(Writing{request.file, request.written,
                             WriteBesideTheGame(small_canvas_->Picture(), request.file, flush_small_frames_)});
  } catch (const std::exception& error) {
    Failed(request.file, error.what());
  }
}

void ScreenshotRequests::Finish() {
  if (!writing_) return;
  Writing writing = std::move(*std::exchange(writing_, std::nullopt));
  if (const std::string failure = writing.done.get(); !failure.empty()) return Failed(writing.file, failure);
  if (writing.file == small_file_) small_written_ = WrittenAs(writing.file);
  if (writing.written) engine_.Run(writing.written);
}

void ScreenshotRequests::Failed(const std::string& file, const std::string& failure) {
  small_canvas_.reset();  // The next one starts afresh.
  small_written_.reset();
  // What is there shows the room as it was before: better none, and the room's own picture in its place.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  engine_.diagnostics.Error("no small frame in " + file + ": " + failure);
}

}  // namespace desktop
