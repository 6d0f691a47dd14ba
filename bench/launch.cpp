// From the launch of the game to the first frame of its intro, seen from outside: on the screen of an X server that
// keeps its picture in a file, by the first light of the intro's first logo. The intro opens with a fade from black,
// which counts as the intro, so its length is taken off; a frame that is black because nothing is loaded yet, or a
// clock that stood still meanwhile, counts against the figure.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/benchmarks.h"
#include "bench/runs.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int LAUNCHES = 7;
constexpr double FADE_FROM_BLACK_MS = 500;  // The switch into the intro's room, as into any other.
constexpr Milliseconds PATIENCE{20'000};
constexpr auto POLL = std::chrono::microseconds(250);
// Pixels that must have lit up: more than the X server's pointer has.
constexpr int LIT_PIXELS = 2000;
constexpr int BAND_ROWS = 8;  // Across the middle of the screen, where the first logo stands.

// A screen that an X server keeps as a dump file, 32 bits a pixel.
class Screen {
 public:
  explicit Screen(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (file_ < 0) throw std::runtime_error("cannot open the screen's file " + path);
    std::array<std::uint32_t, 25> header{};
    if (pread(file_, header.data(), sizeof header, 0) != sizeof header) throw std::runtime_error("no screen dump");
    const auto field = [&](int index) { return __builtin_bswap32(header[index]); };
    if (field(11) != 32) throw std::runtime_error("the screen is not of 32 bits a pixel");
    const std::uint32_t height = field(5), bytes_per_line = field(12), colours = field(19);
    constexpr std::uint32_t COLOUR_BYTES = 12;
    band_.resize(std::size_t{BAND_ROWS} * bytes_per_line);
    band_at_ = field(0) + colours * COLOUR_BYTES + (height / 2 - BAND_ROWS / 2) * bytes_per_line;
  }
  ~Screen() { close(file_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  int LitPixels() {
    if (pread(file_, band_.data(), band_.size(), static_cast<off_t>(band_at_)) != std::ssize(band_)) return 0;
    int lit = 0;
    for (std::size_t at = 0; at + 4 <= band_.size(); at += 4) {
      lit += (band_[at] | band_[at + 1] | band_[at + 2]) != 0;
    }
    return lit;
  }

 private:
  int file_;
  std::vector<unsigned char> band_;
  std::size_t band_at_ = 0;
};

// The processor time of a process's main thread.
double MainThreadMilliseconds(pid_t process) {
  std::ifstream stats("/proc/" + std::to_string(process) + "/schedstat");
  double nanoseconds = 0;
  stats >> nanoseconds;
  return nanoseconds / 1e6;
}

std::string GameBeside(const std::string& program) {
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / program).string();
}

Lap Launch(Screen& screen, const std::string& game, const std::string& data_dir) {
  std::filesystem::remove_all(data_dir);
  if (screen.LitPixels() >= LIT_PIXELS) throw std::runtime_error("the screen is lit before the launch");
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(game.c_str(), game.c_str(), "--data-dir", data_dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The main thread's time, now and then, so that it can be read for the moment at which the intro began.
  std::vector<std::pair<double, double>> thread_times;
  double lit_ms = -1;
  while (lit_ms < 0) {
    const double now = Milliseconds(Clock::now() - start).count();
    thread_times.emplace_back(now, MainThreadMilliseconds(child));
    if (screen.LitPixels() >= LIT_PIXELS) lit_ms = now;
    if (now > PATIENCE.count() || waitpid(child, nullptr, WNOHANG) == child) break;
    std::this_thread::sleep_for(POLL);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (lit_ms < 0) throw std::runtime_error("the intro never showed");

  const double began_ms = lit_ms - FADE_FROM_BLACK_MS;
  double thread_ms = 0;
  for (const auto& [at, time] : thread_times) {
    if (at <= began_ms) thread_ms = time;
  }
  return {began_ms, thread_ms};
}

}  // namespace

void WindowLaunch(benchmark::State& state) {
  const char* framebuffer = std::getenv("BENCH_SCREEN_FILE");
  if (!framebuffer) return state.SkipWithError("BENCH_SCREEN_FILE names no screen file of the X server");
  Screen screen(framebuffer);
  const std::string game = GameBeside("casebook");
  const std::string data_dir = std::filesystem::temp_directory_path() / ("launch-" + std::to_string(getpid()));
  std::vector<Lap> laps;
  for (auto _ : state) {
    for (int launch = 0; launch < LAUNCHES; ++launch) {
      laps.push_back(Launch(screen, game, data_dir));
      // The window has gone, and the screen must be black again before the next.
      while (screen.LitPixels() >= LIT_PIXELS) std::this_thread::sleep_for(POLL);
    }
  }
  std::filesystem::remove_all(data_dir);
  Report(state, laps);
}

}  // namespace bench
