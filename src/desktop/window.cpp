#include "desktop/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace desktop {
namespace {

using Target = Owned<SDL_Renderer, SDL_DestroyRenderer>;

constexpr Size SMALLEST{320, 240};
constexpr double USUAL_FRAME_RATE = 60;

Subsystem StartVideo() {
#ifdef __linux__
  // Left to itself, SDL would settle for a window that nobody can see.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!wayland && !SDL_getenv("DISPLAY")) throw std::runtime_error("there is no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  }
#endif
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return {SDL_INIT_VIDEO, "cannot open the display"};
}

SDL_Window* OpenWindow(Size size) {
  SDL_Window* window =
      Require(SDL_CreateWindow("Casebook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
              "cannot open a window");
  SDL_SetWindowMinimumSize(window, SMALLEST.width, SMALLEST.height);
  return window;
}

SDL_RendererInfo InfoOf(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target, &info);
  return info;
}

// OpenGL that is imitated on the processor is several times slower than SDL's own software renderer.
bool IsImitated(SDL_Renderer* target) {
  if (!std::string_view(InfoOf(target).name).starts_with("opengl")) return false;
  const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// Merely to ask OpenGL would load its imitation, which costs 70 MB and half of the time to the first frame.
bool MayHaveGpu() {
#ifdef __linux__
  const auto exists = [](const char* device) { return std::filesystem::exists(device); };
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, exists);
#else
  return true;
#endif
}

// Null where there is none worth having. A driver that the user has chosen is not questioned.
Target OpenAcceleratedTarget(SDL_Window* window) {
  const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!chosen && !MayHaveGpu()) return nullptr;
  Target target(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!target || !(InfoOf(target.get()).flags & SDL_RENDERER_ACCELERATED)) return nullptr;
  return chosen || !IsImitated(target.get()) ? std::move(target) : nullptr;
}

Target OpenTarget(SDL_Window* window) {
  if (Target target = OpenAcceleratedTarget(window)) return target;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return Target(Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "cannot draw in the window"));
}

}  // namespace

Window::Window(Size size, Fonts& fonts)
    : video_(StartVideo()),
      window_(OpenWindow(size)),
      target_(OpenTarget(window_.get())),
      renderer_(target_.get(), fonts, Renderer::Use::Film) {
#ifdef __GLIBC__
  // Each thread that has painted a large picture would otherwise keep a heap of that size to itself.
  mallopt(M_ARENA_MAX, 1);
#endif
  SDL_ShowWindow(window_.get());
}

bool Window::SetFullscreen(bool fullscreen) {
  return SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

Size Window::size() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::Show(const host::DrawList& list, double gamma) {
  renderer_.Draw(list, gamma);
  SDL_RenderPresent(target_.get());
}

std::chrono::duration<double> Window::FrameTime() const {
  // Where the display sets the pace, this only guards against a driver that does not wait for it.
  constexpr double HEADROOM = 0.8;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  const bool paced = InfoOf(target_.get()).flags & SDL_RENDERER_ACCELERATED && mode.refresh_rate > 0;
  return std::chrono::duration<double>(paced ? HEADROOM / mode.refresh_rate : 1 / USUAL_FRAME_RATE);
}

}  // namespace desktop
