#include "playtest/dim_check.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "game/framework/hub.h"
#include "game/hud/widget.h"
#include "host/assets.h"
#include "host/engine.h"
#include "host/scene.h"
#include "playtest/failure.h"
#include "playtest/player.h"

namespace playtest {
namespace {

// A passing moment in which something stands above a dim, as a fade that crosses another, lasts a good many frames
// when it is a fault that a player sees.
constexpr long FRAMES_BETWEEN_LOOKS = 6;

// Below these, a dim that fades in has yet to hide anything, and what fades out above it has gone from sight: the
// moment in which one crosses the other is no fault.
constexpr double SEEN_DIM = 0.5;
constexpr double SEEN_BRIGHT = 0.5;

// An object that is drawn, as the painter walks the stage: parents before children, siblings by depth and then in the
// order of attaching.
struct Painted {
  std::string name;
  std::string layer;
  double alpha = 1;           // As composed down the tree.
  bool in_window = true;      // Some of it lies in the window, not slid out beyond its edge.
  bool whole_window = false;  // A dim, or a curtain such as a film's backdrop, which hides all beneath it.
  bool dim = false;
};

// A dim that takes away less than half of what lies beneath it, once it has come to its own darkness, leaves what is
// white there, a sparkle or a speech bubble, reading as bright.
constexpr double LEAST_DARKNESS = 0.5;

// The buttons of the display that stay within reach over every card and shade of the display beneath them, as the
// portraits.
constexpr const char* WITHIN_REACH[] = {"int_button_menu", "int_button_hint", "int_button_guide", "int_button_skip"};

// What a card says is the card: a line is said over a talk and the portraits, not over a card.
constexpr const char* CARDS[] = {"int_dialog_ho", "int_dialog_portrait", "int_dialog_secret"};
constexpr const char* NARRATION_BAR = "int_blackbartext";

constexpr const char* LINE = "txt_int_blackbartext";
// How long a line takes to go from the bar once it is told to.
constexpr double LINE_FADE_TIME = 0.6;

constexpr const char* SHADE = "assets/interface/resources/frames/shade";

void Walk(const std::function<host::Object(const std::string&)>& object, const std::string& name,
          const std::string& layer, double window_width, host::Vec2 scale, double alpha,
          std::vector<Painted>& painted) {
  const host::Object here = object(name);
  scale = {scale.x * here.Scale().x, scale.y * here.Scale().y};
  alpha *= here.Alpha();
  if (!here.Visible() || alpha <= 0 || scale.x == 0 || scale.y == 0) return;
  const host::Kind kind = here.GetKind();
  if (kind != host::Kind::Group && kind != host::Kind::Area && kind != host::Kind::Timer) {
    const host::Vec2 size{std::abs(here.DrawnSize().x * scale.x), std::abs(here.DrawnSize().y * scale.y)};
    const host::Vec2 at = here.StagePosition();
    const double left = host::STAGE_CENTRE.x - window_width / 2, right = host::STAGE_CENTRE.x + window_width / 2;
    const bool in_window = at.x + size.x / 2 > left && at.x - size.x / 2 < right && at.y + size.y / 2 > 0 &&
                           at.y - size.y / 2 < host::STAGE_HEIGHT;
    const bool whole_window = size.x >= window_width && size.y >= host::STAGE_HEIGHT;
    const bool see_through = here.Alpha() < 1 || here.Res() == SHADE;
    painted.push_back({name, layer, alpha, in_window, whole_window, whole_window && see_through});
  }
  std::vector<std::string> children = here.Children();
  std::ranges::stable_sort(children, {}, [&](const std::string& child) { return object(child).Depth(); });
  for (const std::string& child : children) Walk(object, child, layer, window_width, scale, alpha, painted);
}

bool Within(const std::function<host::Object(const std::string&)>& object, const std::string& name,
            const std::string& group) {
  for (std::string above = name; !above.empty(); above = object(above).Parent()) {
    if (above == group) return true;
  }
  return false;
}

std::vector<Painted> PaintedOf(const std::function<host::Object(const std::string&)>& object, double window_width) {
  std::vector<Painted> painted;
  for (const std::string& layer :
       {host::LEVEL_LAYER, host::OUTER_INTERFACE_LAYER, host::TRANSPORTER_LAYER, host::APPLICATION_LAYER}) {
    Walk(object, layer, layer, window_width, {1, 1}, 1, painted);
  }
  return painted;
}

// The object, or one that it hangs under, is on its way to another alpha.
bool Fading(const std::function<host::Object(const std::string&)>& object, const std::string& name) {
  for (std::string above = name; !above.empty(); above = object(above).Parent()) {
    if (object(above).IsAnimating(host::Property::Alpha)) return true;
  }
  return false;
}

bool IsLayer(const std::string& name) {
  return name == host::LEVEL_LAYER || name == host::OUTER_INTERFACE_LAYER || name == host::INTERFACE_LAYER ||
         name == host::TRANSPORTER_LAYER || name == host::APPLICATION_LAYER || name == casebook::TOP_LAYER;
}

// A dim in sight, with what of its layer is drawn above it, presented or not.
struct Look {
  std::string dim;
  double darkness = 1;  // How much of what lies beneath it the dim takes away.
  std::vector<std::string> presented;
  std::vector<std::string> escapes;
};

std::vector<Look> LooksOf(const std::function<host::Object(const std::string&)>& object,
                          const std::vector<Painted>& painted) {
  std::vector<Look> looks;
  for (auto dim = painted.begin(); dim != painted.end(); ++dim) {
    if (!dim->dim || dim->alpha < SEEN_DIM) continue;
    Look& look = looks.emplace_back(Look{dim->name, dim->alpha});
    std::vector<std::string> groups{object(dim->name).Parent()};
    groups.insert(groups.end(), std::begin(WITHIN_REACH), std::end(WITHIN_REACH));
    const bool card = std::ranges::any_of(CARDS, [&](const char* each) { return Within(object, dim->name, each); });
    if (!card) groups.emplace_back(NARRATION_BAR);
    for (auto above = dim + 1; above != painted.end() && above->layer == dim->layer; ++above) {
      if (above->whole_window) groups.push_back(object(above->name).Parent());
      const bool shown =
          std::ranges::any_of(groups, [&](const std::string& group) { return Within(object, above->name, group); });
      if (shown) {
        look.presented.push_back(above->name);
      } else if (above->in_window && above->alpha >= SEEN_BRIGHT) {
        look.escapes.push_back(above->name);
      }
    }
  }
  return looks;
}

}  // namespace

std::vector<std::string> BrightAboveADim(const std::function<host::Object(const std::string&)>& object,
                                         double window_width) {
  std::vector<std::string> escapes;
  for (const Look& look : LooksOf(object, PaintedOf(object, window_width))) {
    for (const std::string& escape : look.escapes) escapes.push_back(escape + " above " + look.dim);
  }
  return escapes;
}

void DimCheck::AfterFrame() {
  if (frames_++ % FRAMES_BETWEEN_LOOKS == 0) AfterLine();
}

void DimCheck::AfterLine() {
  if (!player_.IsRunning()) return;
  casebook::Hub* hub = nullptr;
  try {
    hub = &player_.hub();
  } catch (const Failure&) {
    return;  // Between two levels.
  }
  host::Scene& scene = hub->scene;
  const auto object = [&](const std::string& name) { return scene[name]; };
  const std::vector<Painted> painted = PaintedOf(object, player_.options().window_width);
  const auto line = std::ranges::find(painted, LINE, &Painted::name);
  const bool line_shown = line != painted.end() && line->alpha >= SEEN_BRIGHT && line->in_window;
  const std::string said = line_shown ? scene[LINE].Text() : "";
  if (said != line_) line_ = said, line_since_ = player_.Time();
  // A line said as the dim comes, as one of a scene that opens, is the scene's own.
  const std::string said_before = player_.Time() - line_since_ > LINE_FADE_TIME ? said : "";

  std::vector<std::string> escapes;
  std::map<std::string, Sighting> in_sight;
  for (Look& look : LooksOf(object, painted)) {
    const host::Picture& picture = player_.engine().assets.FindPicture(scene[look.dim].Res());
    if (picture.file.empty()) look.darkness *= picture.stand_in.opacity;
    const auto seen = dims_.find(look.dim);
    Sighting sighting = seen != dims_.end() ? seen->second : Sighting{player_.Time(), said_before, {}};
    // What the dim presented a moment ago, as the thing a won card gives, may leave it in sight.
    const auto carried = [&](const std::string& escape) {
      return std::ranges::any_of(sighting.presented, [&](const std::string& before) {
        const std::string holder = scene[before].Parent();
        return !holder.empty() && !IsLayer(holder) && Within(object, escape, holder);
      });
    };
    for (const std::string& escape : look.escapes) {
      if (!carried(escape)) escapes.push_back(escape + " above " + look.dim);
    }
    if (!said.empty() && said == sighting.line_before && player_.Time() - sighting.since > LINE_FADE_TIME) {
      std::ostringstream told;
      told << LINE << " (\"" << said << "\", said before it came) above " << look.dim;
      escapes.push_back(told.str());
    }
    if (look.darkness < LEAST_DARKNESS && !Fading(object, look.dim)) {
      std::ostringstream told;
      told << look.dim << " darkens the window only " << look.darkness;
      escapes.push_back(told.str());
    }
    sighting.presented.insert(look.presented.begin(), look.presented.end());
    in_sight.emplace(look.dim, std::move(sighting));
  }
  dims_ = std::move(in_sight);
  if (escapes.empty()) return;
  std::string told = "drawn bright above a dim:";
  for (const std::string& escape : escapes) told += " " + escape + ";";
  told.pop_back();
  throw Failure(told);
}

}  // namespace playtest
