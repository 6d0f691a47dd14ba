/*
 * Slides a toast in from the left edge with the icon and name of one achievement. Show fills it
 * and starts the slide; on arrival the button and sparkles come on and a countdown to Hide begins.
 * Hide undoes this, and the name's copy is deleted once the toast is off screen.
 */
#include "game/interface/int_achievements.h"

#include <map>

#include "game/framework/menu_rooms.h"

namespace casebook {
namespace {

constexpr double HIDDEN_X = -185;
constexpr double SHOWN_X = 202;
const std::string ICON_FOLDER = "assets/interface/resources/achievements/icon/";
const std::string SPARKLES = "pfx_int_achievements_anim";
// The name is there only while the toast is: a copy of a text that is never shown.
const std::string NAME_PATTERN = "txt_int_achievements_achiev";
const std::string NAME_SUFFIX = "_name";

// Show looks keys up with at, which throws for one that is not listed, so a new achievement needs
// a row here.
const std::map<std::string, std::string> ICONS{
    {"not_skip_mg_1", "fin_3_mg_withoutskip"},
    {"not_skip_mg_2", "fin_5_mg_withoutskip"},
    {"not_skip_mg_3", "fin_10_mg_withoutskip"},
    {"not_skip_mg_4", "fin_all_mg_withoutskip"},
    {"not_skip_ho_1", "fin_3_ho_withouthint"},
    {"not_skip_ho_2", "fin_5_ho_withouthint"},
    {"not_skip_ho_3", "fin_10_ho_withouthint"},
    {"not_skip_ho_4", "fin_all_ho_withouthint"},
    {"ho_three_1", "fin_3ho_3minutes"},
    {"ho_three_2", "fin_5ho_3minutes"},
    {"ho_three_3", "fin_10ho_3minutes"},
    {"ho_three_obj_three", "get3object_ho_3seconds"},
    {"ho_five_obj_five", "get3object_ho_5seconds"},
    {"ho_ten_obj_ten", "get3object_ho_10seconds"},
    {"ho_ten_min", "fin_1ho_10minutes"},
    {"ho_one_min", "fin_1ho_1minute"},
    {"mg_one_min", "fin_1mg_1minutes"},
    {"getsecretroom", "fin_secretroom"},
};

}  // namespace

void AchievementToast::Init(double depth) {
  Hang(depth);
  KeepToEdge(Edge::Left);
  Frame().SetAlpha(0);
  BindButton([this] {
    Visit(ACHIEVEMENTS_ROOM);
    StartCountdown(STAY_AFTER_CLICK, [this] { Hide(); });
  });
}

void AchievementToast::Show(const std::string& key) {
  Frame().SetEnabled(true).SetAlpha(1);
  // The countdown of an earlier toast would otherwise hide this one.
  StopCountdown();
  SlideInAnew(HIDDEN_X, SHOWN_X, [this] {
    Button().SetInput(true);
    StartCountdown(STAY_TIME, [this] { Hide(); });
    scene[SPARKLES].SetEnabled(true);
  });
  Part("spr", "_icon").SetRes(ICON_FOLDER + ICONS.at(key));
  // The copy hangs on the slider and so moves with the toast. Hide finds it again as NAME_PATTERN
  // + NAME_SUFFIX, so the two must stay in step. For "ho_one_min" the text is
  // "str_achievements_name_ho_one_min".
  scene[NAME_PATTERN].Clone(NAME_SUFFIX).AttachTo(Slider().Name()).SetTextId("str_achievements_name_" + key);
}

void AchievementToast::Hide() {
  // Input goes off first, since a press during the slide-out would start a new countdown.
  Button().SetInput(false);
  StopCountdown();
  SlideOut(HIDDEN_X, [this] {
    Frame().SetEnabled(false);
    scene[SPARKLES].SetEnabled(false);
    scene[NAME_PATTERN + NAME_SUFFIX].Delete();
  });
}

}  // namespace casebook
