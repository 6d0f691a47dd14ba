#include "desktop/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

using Target = Owned<SDL_Renderer, SDL_DestroyRenderer>;

constexpr Size SMALLEST{320, 240};
constexpr double USUAL_FRAME_RATE = 60;
constexpr int FRAMES_TO_FIT = 120;  // For the decorations to become known.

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

// What the screen leaves free of task bars and docks. Nothing when it cannot tell.
std::optional<SDL_Rect> UsableArea(SDL_Window* window) {
  SDL_Rect area{};
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
  return area;
}

Decorations DecorationsOf(SDL_Window* window) {
  Decorations edges;
  SDL_GetWindowBordersSize(window, &edges.top, &edges.left, &edges.bottom, &edges.right);
  return edges;
}

// Centred in what the screen leaves free.
void FitScreen(SDL_Window* window, Size shape, Decorations edges) {
  const std::optional<SDL_Rect> area = UsableArea(window);
  if (!area) return;
  const SDL_Rect place = FittingPlace(shape, *area, edges);
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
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

void ShowNotice(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

Size FittingSize(Size shape, Size area, Decorations decorations) {
  const long free_width = area.width - decorations.left - decorations.right;
  const long free_height = area.height - decorations.top - decorations.bottom;
  const bool width_bound = free_width * shape.height <= free_height * shape.width;
  const long width = width_bound ? free_width : free_height * shape.width / shape.height;
  const long height = width_bound ? free_width * shape.height / shape.width : free_height;
  return {std::max(SMALLEST.width, static_cast<int>(width)), std::max(SMALLEST.height, static_cast<int>(height))};
}

SDL_Rect FittingPlace(Size shape, SDL_Rect area, Decorations decorations) {
  const Size size = FittingSize(shape, {area.w, area.h}, decorations);
  const int outer_width = size.width + decorations.left + decorations.right;
  const int outer_height = size.height + decorations.top + decorations.bottom;
  return {area.x + (area.w - outer_width) / 2 + decorations.left,
          area.y + (area.h - outer_height) / 2 + decorations.top, size.width, size.height};
}

Window::Window(Size size, bool fit_screen, Fonts& fonts)
    : video_(StartVideo()),
      window_(OpenWindow(size)),
      target_(OpenTarget(window_.get())),
      in_memory_(InfoOf(target_.get()).flags & SDL_RENDERER_SOFTWARE),
      // A window surface in memory keeps its pixels; a GPU's back buffer does not.
      renderer_(target_.get(), fonts, Renderer::Use::Film,
                in_memory_ ? Renderer::Redraw::Changes : Renderer::Redraw::Whole) {
  KeepPicturesMemoryLean();
  if (fit_screen) {
    shape_ = size;
    frames_to_fit_ = FRAMES_TO_FIT;
    FitScreen(window_.get(), size, fitted_for_);
  }
  SDL_ShowWindow(window_.get());
  KeepFitted();
}

bool Window::SetFullscreen(bool fullscreen) {
  const bool was_fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  if (fullscreen && !was_fullscreen) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
  }
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
  // Not every window manager gives the window back as it was.
  if (!fullscreen && was_fullscreen) {
    SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
  }
  return true;
}

// The window manager tells of the decorations only once the window is on screen, and some only a few frames later.
void Window::KeepFitted() {
  if (frames_to_fit_ == 0 || SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) return;
  --frames_to_fit_;
  const Decorations edges = DecorationsOf(window_.get());
  if (edges == fitted_for_) return;
  fitted_for_ = edges;
  FitScreen(window_.get(), shape_, edges);
  frames_to_fit_ = 0;
}

Size Window::size() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::Show(const host::DrawList& list, double gamma) {
  KeepFitted();
  // The software renderer draws on the window's surface, which a change of size makes anew.
  if (in_memory_) renderer_.DrawOn(SDL_GetWindowSurface(window_.get()));
  if (renderer_.Draw(list, gamma)) Present();
  renderer_.Prepare(list);
}

// The window system is handed only what has changed of a surface in memory.
void Window::Present() {
  if (!in_memory_) return SDL_RenderPresent(target_.get());
  SDL_RenderFlush(target_.get());
  const std::vector<SDL_Rect>& parts = renderer_.Changed();
  SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size()));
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
