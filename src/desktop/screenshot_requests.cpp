#include "desktop/screenshot_requests.h"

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
      subscription_(engine.bus.Subscribe<host::ScreenshotRequest>([this] { requested_ = true; })) {}

void ScreenshotRequests::Serve() {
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

}  // namespace desktop
