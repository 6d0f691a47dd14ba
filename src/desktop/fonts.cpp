#include "desktop/fonts.h"

#include <SDL_ttf.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "desktop/installation.h"
#include "desktop/sdl.h"
#include "host/files.h"

namespace desktop {
namespace {

using host::TextStyle;
using Font = Owned<TTF_Font, TTF_CloseFont>;

// By `2 * serif + bold`.
constexpr std::array FACE_FILES{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
constexpr const char* EMOJI_FILE = "NotoColorEmoji.ttf";
// Sizes are whole points, so a low resolution is how to ask for fractions of a pixel.
constexpr int POINTS_PER_PIXEL = 4;
constexpr int DPI = 72 / POINTS_PER_PIXEL;
constexpr double LINE_HEIGHT = 1.2;  // Of the font's size.
constexpr std::size_t MAX_LAYOUTS = 2048;
constexpr SDL_Color WHITE{255, 255, 255, 255};

struct Library {
  Library() { Require(TTF_Init() == 0, "cannot start the font library"); }
  ~Library() { TTF_Quit(); }
};

// Read whole: an open file would share its position with every forked copy of the process.
struct Face {
  std::string bytes;
  Font font;
  int points = 0;
};

struct Layout {
  std::vector<std::string> lines;
  host::Vec2 size;
};

Font Open(const std::string& name) {
  const std::string file = FontFile(name);
  return Font(Require(TTF_OpenFont(file.c_str(), 0), file));
}

void Read(const std::string& name, Face& face) {
  const std::string file = FontFile(name);
  face.bytes = host::ReadFile(file).value_or("");
  SDL_RWops* stream = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  face.font = Font(Require(TTF_OpenFontRW(stream, /*freesrc=*/1, 0), file));
}

int WidthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

std::size_t NextCharacter(const std::string& utf8, std::size_t at) {
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  do ++at;
  while (at < utf8.size() && continues(utf8[at]));
  return at;
}

// How many bytes go on the first line: whole words, or as much of an overlong first word as fits.
std::size_t FirstLineLength(TTF_Font* font, const std::string& text, double width) {
  const auto fits = [&](std::size_t length) { return WidthOf(font, text.substr(0, length)) <= width; };
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t word_end = std::min(text.find(' ', length + 1), text.size());
    if (!fits(word_end)) break;
    length = word_end;
  }
  if (length > 0 || text.empty()) return length;
  do length = NextCharacter(text, length);
  while (length < text.size() && fits(NextCharacter(text, length)));
  return length;
}

// SDL_ttf can draw wrapped text but not measure it, and a text must break alike at every size of the window.
std::vector<std::string> BreakIntoLines(TTF_Font* font, const std::string& text, double wrap_width) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string rest = text.substr(start, end - start);
    do {
      const std::size_t length = wrap_width > 0 ? FirstLineLength(font, rest, wrap_width) : rest.size();
      lines.push_back(rest.substr(0, length));
      rest.erase(0, rest.find_first_not_of(' ', length));
    } while (!rest.empty());
    start = end + 1;
  }
  return lines;
}

double LineHeight(const TextStyle& style) { return std::ceil(style.size * LINE_HEIGHT); }

double ShareOfSlackToTheLeft(TextStyle::Align align) {
  return align == TextStyle::Align::Left ? 0 : align == TextStyle::Align::Centre ? 0.5 : 1;
}

}  // namespace

struct Fonts::State {
  Library library;
  std::array<Face, FACE_FILES.size()> faces;
  Font emoji;
  std::map<std::tuple<std::string, double, bool, bool, double>, Layout> layouts;

  TTF_Font* Select(const TextStyle& style, double scale) {
    Face& face = faces[2 * style.serif + style.bold];
    const int points = std::max(POINTS_PER_PIXEL, Round(style.size * scale * POINTS_PER_PIXEL));
    if (face.points != points) TTF_SetFontSizeDPI(face.font.get(), points, DPI, DPI);
    face.points = points;
    return face.font.get();
  }

  const Layout& LayOut(const std::string& text, const TextStyle& style) {
    if (layouts.size() >= MAX_LAYOUTS) layouts.clear();
    const auto [entry, is_new] = layouts.try_emplace({text, style.size, style.bold, style.serif, style.wrap_width});
    Layout& layout = entry->second;
    if (!is_new) return layout;

    TTF_Font* font = Select(style, 1);
    layout.lines = BreakIntoLines(font, text, style.wrap_width);
    for (const std::string& line : layout.lines) layout.size.x = std::max<double>(layout.size.x, WidthOf(font, line));
    layout.size.y = LineHeight(style) * static_cast<double>(layout.lines.size());
    return layout;
  }
};

// The font library is one for the whole program: it is started and stopped, and its faces are made, by one thread at
// a time. A copy of the process that is forked while fonts are read would wait for a thread that it does not have, so
// a fork waits until they are read.
struct Fonts::Everyone {
  static Everyone& Get() {
    static Everyone* const everyone = new Everyone;  // Outlives every font, and any fork.
    return *everyone;
  }
  static void WaitForAll() {
    Everyone& everyone = Get();
    const std::lock_guard lock(everyone.fonts_mutex);
    for (const Fonts* fonts : everyone.fonts) fonts->reading_.wait();
  }

  std::mutex library;
  std::mutex fonts_mutex;
  std::set<const Fonts*> fonts;
};

Fonts::Fonts()
    : reading_(std::async(std::launch::async, [] {
                 const std::lock_guard lock(Everyone::Get().library);
                 auto state = std::make_unique<State>();
                 for (std::size_t i = 0; i < FACE_FILES.size(); ++i) {
                   Read(FACE_FILES[i], state->faces[i]);
                   TTF_SetFontHinting(state->faces[i].font.get(), TTF_HINTING_LIGHT);
                 }
                 state->emoji = Open(EMOJI_FILE);
                 return state;
               }).share()) {
  static std::once_flag forks_wait;
  std::call_once(forks_wait, [] { pthread_atfork(&Everyone::WaitForAll, nullptr, nullptr); });
  Everyone& everyone = Everyone::Get();
  const std::lock_guard lock(everyone.fonts_mutex);
  everyone.fonts.insert(this);
}

Fonts::~Fonts() {
  reading_.wait();
  Everyone& everyone = Everyone::Get();
  {
    const std::lock_guard lock(everyone.fonts_mutex);
    everyone.fonts.erase(this);
  }
  const std::lock_guard lock(everyone.library);
  reading_ = {};
}

void Fonts::Wait() { Ready(); }

Fonts::State& Fonts::Ready() {
  if (!state_) state_ = reading_.get().get();
  return *state_;
}

host::Vec2 Fonts::Measure(const std::string& utf8, const TextStyle& style) { return Ready().LayOut(utf8, style).size; }

Image Fonts::PaintText(const std::string& utf8, const TextStyle& style, double scale) {
  const Layout& layout = Ready().LayOut(utf8, style);
  TTF_Font* font = state_->Select(style, scale);
  const Size box = Size::Of(layout.size * scale);
  const double line_height = LineHeight(style) * scale;
  struct Row {
    Image letters;
    int top;
  };
  std::vector<Row> rows;
  // The letters of a small font reach past their line, an underscore lowest: the picture grows alike above and below,
  // so that they stay where their lines put them.
  int overhang = 0;
  double top = (line_height - TTF_FontHeight(font)) / 2;
  for (const std::string& line : layout.lines) {
    if (WidthOf(font, line) > 0) {
      Image letters(TTF_RenderUTF8_Blended(font, line.c_str(), WHITE));
      // Letters do not scale quite evenly.
      if (letters.size().width > box.width) letters = letters.Resized({box.width, letters.size().height});
      const Row& row = rows.emplace_back(Row{std::move(letters), Round(top)});
      overhang = std::max({overhang, -row.top, row.top + row.letters.size().height - box.height});
    }
    top += line_height;
  }
  Image image(Size{box.width, box.height + 2 * overhang});
  for (const auto& [letters, row_top] : rows) {
    image.Draw(letters, Round((box.width - letters.size().width) * ShareOfSlackToTheLeft(style.align)),
               row_top + overhang);
  }
  return image;
}

Image Fonts::PaintEmoji(const std::string& utf8) {
  if (WidthOf(Ready().emoji.get(), utf8) == 0) return Image();
  TTF_Font* font = state_->emoji.get();
  Image image = Image(TTF_RenderUTF8_Blended(font, utf8.c_str(), WHITE)).Trimmed();
  // The font would keep each glyph that it has drawn, in colour and at its full size: over a game, some hundred
  // pictures that are painted once. Setting its hinting anew, as it was, forgets them.
  TTF_SetFontHinting(font, TTF_GetFontHinting(font));
  image.Unpremultiply();
  if (image.size() != Size{}) return image;
  // Symbols such as arrows and stars are letters of the text font.
  constexpr double SYMBOL_SIZE = 160;
  return PaintText(utf8, {.size = SYMBOL_SIZE, .bold = true}, 1).Trimmed();
}

}  // namespace desktop
