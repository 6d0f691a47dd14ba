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

// Below these, a dim that fades in has yet to hide anything, and what fades out above it has gone from sight: the
// moment in which one crosses the other is no fault.
constexpr double SEEN_DIM = 0.5;
constexpr double SEEN_BRIGHT = 0.5;

// An object that is drawn, as the painter walks the stage: parents before children, siblings by depth and then in the
// order of attaching.
struct Painted {
  std::string name;
  std::string layer;
  std::string res;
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
constexpr const char* WITHIN_REACH[] = {"int_button_menu", "int_button_hint", "int_button_guide", "int_button_skip",
                                        // An album's ways out leave it, or close the set that it shows, while one of
                                        // its cards is up.
                                        "obj_collectibles_btn_exit", "obj_collectibles_btn_close",
                                        "obj_collectibles2_btn_exit", "obj_collectibles2_btn_close"};

// What a talk or the portraits say is said on the bar above their shade; a card, a window or a note says its own.
constexpr const char* SPOKEN_OVER[] = {"int_dialog_character", "int_portrait"};
constexpr const char* NARRATION_BAR = "int_blackbartext";

// The buttons of the display, by their widget and what a press on them reaches. One drawn bright while a press on it
// goes to something above it reads as live and is not: what covers it has to dim it.
struct Button {
  const char* widget;
  const char* press;
};
constexpr Button BUTTONS[] = {{"int_button_menu", "obj_int_button_menu"},
                              {"int_button_hint", "obj_int_button_hint_button"},
                              {"int_button_guide", "obj_int_button_guide"},
                              {"int_button_map", "obj_int_button_map_button"},
                              {"int_button_task", "obj_int_button_task"}};
// What covers everything while the input is locked is no card: the lock passes. A tutorial note that does not block
// points at what lies beneath it, and a press beside it only puts it away.
constexpr const char* LEFT_IN_SIGHT[] = {"obj_int_lock", "obj_int_tutorial_transpanent"};
// A card or window that comes up takes the presses a moment before its fade has dimmed what it covers.
constexpr double COVER_FADE_TIME = 0.35;
constexpr long FRAMES_BETWEEN_BUTTON_LOOKS = 4;

constexpr const char* LINE = "txt_int_blackbartext";
// How long a line takes to go from the bar once it is told to.
constexpr double LINE_FADE_TIME = 0.6;

// What tells of a find and takes no press is not within reach over a close-up's black, as the rest of the display is:
// one that is up as the close-up comes tells of the room, and goes in the time that it takes to slide away.
constexpr const char* CLOSE_UP_BLACK = "spr_subroom_black_screen";
constexpr const char* NOTICES[] = {"int_button_morph"};
constexpr double NOTICE_GO_TIME = 0.7;

constexpr const char* SHADE = "assets/interface/resources/frames/shade";
constexpr double DARK_COLOUR = 0.25;

// An opened item's view lies over the room below the display as a close-up does, and all of the display above it
// stays within reach: the bar, whose items are dropped into it, the map, the tabs.
constexpr const char* UNDER_THE_DISPLAY[] = {"spr_int_deploy_inv_back"};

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
    painted.push_back({name, layer, here.Res(), alpha, in_window, whole_window, whole_window && see_through});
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

// The layers above a dim that it leaves bright by design. Over a dim of the room, as over a close-up's black, the
// display stays within reach, since the map, the portraits, the skull and the tabs close the close-ups themselves, and
// an item is carried from the bar into what the dim presents. The debug console of a cheat build lies over everything.
// Over a dim of the display, what the transporter carries is held as anything else.
bool AboveByDesign(const Painted& dim, const Painted& above) {
  if (above.layer == host::APPLICATION_LAYER) return true;
  return dim.layer == host::LEVEL_LAYER &&
         (above.layer == host::OUTER_INTERFACE_LAYER || above.layer == host::TRANSPORTER_LAYER);
}

// A dim in sight, with what is drawn above it, presented or not.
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
    const bool spoken_over =
        std::ranges::any_of(SPOKEN_OVER, [&](const char* each) { return Within(object, dim->name, each); });
    if (spoken_over) groups.emplace_back(NARRATION_BAR);
    if (std::ranges::find(UNDER_THE_DISPLAY, dim->name) != std::end(UNDER_THE_DISPLAY)) continue;
    for (auto above = dim + 1; above != painted.end(); ++above) {
      if (AboveByDesign(*dim, *above)) continue;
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

// The notices in sight, by name.
std::set<std::string> NoticesOf(const std::function<host::Object(const std::string&)>& object,
                                const std::vector<Painted>& painted) {
  std::set<std::string> notices;
  for (const Painted& each : painted) {
    const bool notice =
        std::ranges::any_of(NOTICES, [&](const char* widget) { return Within(object, each.name, widget); });
    if (notice && each.in_window && each.alpha >= SEEN_BRIGHT) notices.insert(each.name);
  }
  return notices;
}

// Each button of the display that is drawn bright, with nothing dimming it, while a press on it goes elsewhere.
// `covered` holds since when each has been so.
std::vector<std::string> CoveredButBright(const Player& player, std::map<std::string, double>& covered_since,
                                          const std::function<host::Object(const std::string&)>& object,
                                          const std::vector<Painted>& painted) {
  std::vector<std::string> escapes;
  std::map<std::string, double> covered;
  // The last dim or curtain drawn: what lies beneath it is dimmed or out of sight.
  const auto last_dim = std::ranges::find_if(painted.rbegin(), painted.rend(), [](const Painted& each) {
    return each.whole_window && each.alpha >= (each.dim ? SEEN_DIM : SEEN_BRIGHT);
  });
  for (const Button& button : BUTTONS) {
    const auto bright = std::ranges::find_if(painted.rbegin(), last_dim, [&](const Painted& each) {
      return each.alpha >= SEEN_BRIGHT && each.in_window && Within(object, each.name, button.widget);
    });
    if (bright == last_dim) continue;
    const host::Inspector::Spot spot = player.HitSpot(button.press);
    const std::string cover = "is covered by ";
    if (spot.point || !spot.obstacle.starts_with(cover)) continue;
    const std::string by = spot.obstacle.substr(cover.size());
    if (std::ranges::find(LEFT_IN_SIGHT, by) != std::end(LEFT_IN_SIGHT)) continue;
    const auto seen = covered_since.find(button.press);
    const double since = seen != covered_since.end() ? seen->second : player.Time();
    covered.emplace(button.press, since);
    if (player.Time() - since > COVER_FADE_TIME) escapes.push_back(std::string(button.press) + " bright under " + by);
  }
  covered_since = std::move(covered);
  return escapes;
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

// A fault that lasts a few frames, as a card that slides in before its shade, is seen by a player too. A button under a
// card is a fault only once it has lasted a moment, so looking for one now and then is enough, and it costs the most.
void DimCheck::AfterFrame() { Watch(frames_++ % FRAMES_BETWEEN_BUTTON_LOOKS == 0); }

void DimCheck::AfterLine() { Watch(true); }

void DimCheck::Watch(bool buttons_too) {
  if (!player_.IsRunning()) return;
  casebook::Hub* hub = nullptr;
  try {
    hub = &player_.hub();
  } catch (const Failure&) {
    return;  // Between two levels.
  }
  host::Scene& scene = hub->scene;
  const auto object = [&](const std::string& name) { return scene[name]; };
  std::vector<Painted> painted = PaintedOf(object, player_.options().window_width);
  // A shade of the display may be a see-through dark colour of its own rather than a picture faded down; rain, mist
  // or a dusk that leaves more than half of what it covers is no shade. A room's own dusk, as over a puzzle that it
  // plays in place, lies under the display, which stays within reach.
  for (Painted& each : painted) {
    if (!each.whole_window || each.dim || each.res.empty() || each.layer == host::LEVEL_LAYER) continue;
    const host::Picture& picture = player_.engine().assets.FindPicture(each.res);
    const host::StandIn& shape = picture.stand_in;
    const bool dark = std::max({shape.color.r, shape.color.g, shape.color.b}) < DARK_COLOUR;
    each.dim = picture.file.empty() && shape.shape == host::StandIn::Shape::Rect && dark && shape.opacity < 1 &&
               shape.opacity >= LEAST_DARKNESS;
  }
  const auto line = std::ranges::find(painted, LINE, &Painted::name);
  const bool line_shown = line != painted.end() && line->alpha >= SEEN_BRIGHT && line->in_window;
  const std::string said = line_shown ? scene[LINE].Text() : "";
  if (said != line_) line_ = said, line_since_ = player_.Time();
  // A line said as the dim comes, as one of a scene that opens, is the scene's own.
  const std::string said_before = player_.Time() - line_since_ > LINE_FADE_TIME ? said : "";

  std::vector<std::string> escapes;
  if (buttons_too) escapes = CoveredButBright(player_, covered_, object, painted);
  std::map<std::string, Sighting> in_sight;
  const std::set<std::string> notices = NoticesOf(object, painted);
  for (Look& look : LooksOf(object, painted)) {
    const host::Picture& picture = player_.engine().assets.FindPicture(scene[look.dim].Res());
    if (picture.file.empty()) look.darkness *= picture.stand_in.opacity;
    const auto seen = dims_.find(look.dim);
    Sighting sighting = seen != dims_.end() ? seen->second : Sighting{player_.Time(), said_before, {}, {}};
    if (seen == dims_.end() && look.dim == CLOSE_UP_BLACK) sighting.notices_before = notices;
    if (player_.Time() - sighting.since > NOTICE_GO_TIME) {
      for (const std::string& notice : notices) {
        if (sighting.notices_before.contains(notice))
          escapes.push_back(notice + " (up before it came) above " + look.dim);
      }
    }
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
