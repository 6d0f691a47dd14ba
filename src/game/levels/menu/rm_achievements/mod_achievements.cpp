// The achievements: a medal for each, which tells under the pointer what earns it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/hud/frame_grid.h"
#include "game/hud/mod_interface.h"
#include "game/levels/menu/rooms.h"
#include "game/levels/menu/showcase.h"
#include "game/rules/cursors.h"
#include "game/rules/items.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::menu {
namespace {

// The shadow field names both pictures of a medal: "3_mg_withoutskip" is the dark one and
// "fin_3_mg_withoutskip" the lit one. The achievement field is the key of the saved record and the
// end of the description's text id.
struct Medal {
  std::string achievement;
  std::string shadow;
  std::string character;  // Who comes out when it is earned.

  std::string Sprite() const { return "fin_" + shadow; }
};

// The room's handlers keep references to these entries, so the list must stay constant and outlive
// the room. An entry without a third value has an empty character, which is checked before
// Character() looks one up.
const std::vector<Medal> MEDALS{
    {"not_skip_mg_1", "3_mg_withoutskip", "shade"},
    {"not_skip_mg_2", "5_mg_withoutskip", "ziva"},
    {"not_skip_mg_3", "10_mg_withoutskip"},
    {"not_skip_mg_4", "all_mg_withoutskip", "rizuzad"},
    {"not_skip_ho_1", "3_ho_withouthint"},
    {"not_skip_ho_2", "5_ho_withouthint"},
    {"not_skip_ho_3", "10_ho_withouthint"},
    {"not_skip_ho_4", "all_ho_withouthint"},
    {"ho_three_1", "3ho_3minutes"},
    {"ho_three_2", "5ho_3minutes"},
    {"ho_three_3", "10ho_3minutes"},
    {"ho_three_obj_three", "get3object_ho_3seconds"},
    {"ho_five_obj_five", "get3object_ho_5seconds"},
    {"ho_ten_obj_ten", "get3object_ho_10seconds"},
    {"ho_ten_min", "1ho_10minutes", "james"},
    {"ho_one_min", "1ho_1minutes"},
    {"mg_one_min", "1mg_1minutes"},
    {"getsecretroom", "secretroom"},
};

constexpr double FADE_TIME = 0.3;
constexpr int END_POSE = 500;
constexpr host::Vec2 POPUP_SIZE{568, 284};
constexpr GridSlices POPUP_SLICES{.corner = {283, 141}, .mid = {2, 2}};
constexpr double NARROW_WIDTH = 1024;

// Above the pointer, or else at the top; on a narrow screen, pushed in from the sides.
host::Vec2 PopupPlace(host::Vec2 pointer, double width) {
  const auto share = [width](double divisor) { return std::ceil(width / divisor); };
  double x = std::clamp(pointer.x, 0.0, width);
  if (width <= NARROW_WIDTH) {
    // At a width of 1024 the right zone starts at 840 and the left one ends at 200: a pointer at
    // 900 gives 720, one at 100 gives 290, and one at 500 stays.
    if (x >= share(1.22)) {
      x -= share(5.7);
    } else if (x <= share(5.12)) {
      x += share(5.39);
    }
  }
  const double above = pointer.y - POPUP_SIZE.y / 2;
  // A pointer at y 500 gives 358. One at 400 would give 258, which is less than the popup's height
  // of 284, so 142 is used instead.
  return {x, above < POPUP_SIZE.y ? POPUP_SIZE.y / 2 : above};
}

class AchievementsRoom : public Showcase {
 public:
  using Showcase::Showcase;

  void Init() override {
    for (const Medal& medal : MEDALS) {
      // The hover sits on the lit picture whether or not the medal is earned, since SetLit changes
      // only its alpha.
      Lit(medal).SetInput(true).OnHover([this, &medal] { ShowPopup(medal); }, [this] { HidePopup(); });
    }
    BindExitButton();
  }

 private:
  void Update() override {
    if (IsOverAGame()) {
      cmn.items.Lock(false);
      cmn.interface.WidgetSetVisible(InterfaceWidget::Map, true);
      cmn.interface.WidgetSetVisible(InterfaceWidget::Inventory, false, true);
      cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
    }
    for (const Medal& medal : MEDALS) {
      const Trophy trophy = cmn.ox_global.achievements[medal.achievement];
      // A medal that is earned but not yet shown is first laid out dark, so that Present can fade
      // it in from there.
      SetLit(medal, trophy.done && trophy.show);
      if (trophy.done && !trophy.show) Present(medal);
    }
  }

  void SetLit(const Medal& medal, bool lit) {
    Lit(medal).SetAlpha(lit ? 1 : 0);
    Shadow(medal).SetAlpha(lit ? 0 : 1);
    if (!medal.character.empty()) Character(medal).StopPlaying().SetFrame(lit ? END_POSE : 0);
  }

  void Present(const Medal& medal) {
    // The record counts as shown only once the fade has ended. Until then another Update would
    // present the medal again.
    Fade(Lit(medal), 1, FADE_TIME, [this, &medal] { cmn.ox_global.achievements[medal.achievement].show = true; });
    Fade(Shadow(medal), 0, FADE_TIME);
    if (!medal.character.empty()) Character(medal).Play(medal.character);
  }

  void ShowPopup(const Medal& medal) {
    cmn.cursors.ShowCursor(CURSOR_LOUPE);
    scene["txt_achievements_window_title"].SetTextId("pop_achievements_" + medal.Sprite());
    scene["txt_achievements_window"].SetTextId("str_achievements_description_" + medal.achievement);
    FrameGridSet(scene, "achievements_window", POPUP_SIZE, POPUP_SLICES);
    popup_.SetPosition(PopupPlace(cmn.engine.pointer.Position(), cmn.engine.display.StageWidth()));
    // Starting from alpha 0 makes the popup fade in afresh each time, even when the pointer goes
    // straight from one medal to the next.
    Fade(popup_.SetActive(true).SetVisible(true).SetAlpha(0), 1, FADE_TIME);
  }

  void HidePopup() {
    // The popup is disabled in the callback, because doing it at once would cut off the fade.
    Fade(popup_.SetAlpha(1), 0, FADE_TIME, [this] { popup_.SetEnabled(false); });
    cmn.cursors.ShowCursor(CURSOR_DEFAULT);
  }

  host::Object Lit(const Medal& medal) const { return scene["spr_achievements_" + medal.Sprite()]; }
  host::Object Shadow(const Medal& medal) const { return scene["spr_achievements_" + medal.shadow]; }
  host::Object Character(const Medal& medal) const { return scene["anm_achievements_" + medal.character]; }

  const host::Object popup_ = scene["obj_achievements_window"];
};

}  // namespace

std::unique_ptr<Module> MakeAchievements(Hub& hub, const std::string& name) {
  return MakeModule<AchievementsRoom>(hub, name);
}

}  // namespace casebook::menu
