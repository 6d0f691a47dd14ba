#include "desktop/screenshot_requests.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "desktop/screenshot.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"

namespace desktop {
namespace {

std::string UnusedFile(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int number = 1;; ++number) {
    const auto file = folder / ("screenshot_" + std::to_string(number) + ".png");
    if (!std::filesystem::exists(file)) return file.string();
  }
}

}  // namespace

ScreenshotRequests::ScreenshotRequests(host::Engine& engine, Fonts& fonts, std::string folder)
    : engine_(engine),
      fonts_(fonts),
      folder_(std::move(folder)),
      subscription_(engine.bus.Subscribe<host::ScreenshotRequest>([this] { requested_ = true; })),
      small_frames_(engine.bus.Subscribe<host::SmallFrameRequest>(
          [this](const host::SmallFrameRequest& request) { small_frame_ = request; })) {}

void ScreenshotRequests::Serve() {
  if (const std::optional<host::SmallFrameRequest> request = std::exchange(small_frame_, std::nullopt)) {
    SaveSmallFrame(*request);
  }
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

// The middle of the stage in the picture's shape: a wide window's sides are left out rather than shown as bars. It is
// a picture of the room, so the bar and the buttons over it are left out too.
void ScreenshotRequests::SaveSmallFrame(const host::SmallFrameRequest& request) {
  if (request.width <= 0 || request.height <= 0 || request.file.empty()) return;
  bool ready = true;
  if (request.ready) engine_.Run([&] { ready = request.ready(); });
  if (!ready) return;
  host::DrawList list;
  engine_.DrawLevel(list);
  list.stage_width = std::min(list.stage_width, host::STAGE_HEIGHT * request.width / request.height);
  const std::string part = request.file + ".part";
  try {
    TakeScreenshot(list, fonts_, {request.width, request.height}, engine_.display.Gamma()).SavePng(part);
    std::filesystem::rename(part, request.file);
  } catch (const std::exception& error) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    engine_.diagnostics.Error("no small frame in " + request.file + ": " + error.what());
  }
}

}  // namespace desktop
