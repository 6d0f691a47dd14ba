#include "game/interface/int_blackbartext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/hud/fades.h"
#include "game/hud/mod_interface.h"
#include "host/messages.h"
#include "host/pointer.h"
#include "host/scene.h"

namespace casebook {
namespace {

constexpr double FADE_TIME = 0.5;
// The bar comes down by a row for every row of text after the first, as the text is laid out: counted in bytes, a
// line of accented letters would get a second row that it never fills.
constexpr double BAR_Y = 300;
constexpr double ROW_HEIGHT = 27;
// On the bar, level with a single row of text.
constexpr double CROSS_Y = 135;

}  // namespace

void NarrationBar::Init(double depth) {
  Hang(depth);
  scene["obj_int_blackbartext_transpanent"].OnPress([this] { Hide(); });
  // A line answers the press before it, not the next one: once it stands, the player's next press on the rooms or on
  // the things carried takes it away as well as doing what it does, so that a press that answers nothing is not read
  // as answered by the old line. A press held back by the input lock, or one that closes a note or a window said
  // beside the line, leaves it to be read.
  Subscribe<host::PointerPressed>([this] {
    if (shown_ && Root().Input() && !cmn.interface.IsLocked() && OnTheWorld(cmn.engine.pointer.Hovered())) Hide();
  });
}

bool NarrationBar::OnTheWorld(const std::string& pressed) const {
  return scene[pressed].IsWithin(host::LEVEL_LAYER) || scene[pressed].IsWithin("int_inventory");
}

void NarrationBar::Show(const std::string& text_id, const std::string& icon) {
  said_at_ = cmn.engine.Now();
  if (std::exchange(shown_, true)) {
    FadeTo(0, [this, text_id, icon] { FadeIn(text_id, icon); });
  } else {
    FadeIn(text_id, icon);
  }
}

void NarrationBar::Hide() {
  if (std::exchange(shown_, false)) FadeTo(0, {});
}

void NarrationBar::HideStale() {
  if (said_at_ < cmn.engine.Now()) Hide();
}

bool NarrationBar::SaidSince(double moment) const { return shown_ && said_at_ >= moment; }

void NarrationBar::KeepSince(double moment) {
  if (SaidSince(moment)) said_at_ = cmn.engine.Now();
}

bool NarrationBar::IsOnScreen() const { return shown_ || scene["int_blackbartext_impl"].Alpha() > 0; }

void NarrationBar::FadeIn(const std::string& text_id, const std::string& icon) {
  const host::Object text = scene["txt_int_blackbartext"];
  text.SetTextId(text_id);
  const double rows = std::round(text.DrawnSize().y / text.RowHeight());
  const double drop = ROW_HEIGHT * std::max(rows - 1, 0.0);
  scene["anm_int_blackbartext"].SetY(BAR_Y + drop);
  text.SetY(drop / 2);
  // The bar comes down by the whole drop and the text by half of it: the cross goes back up by the other half.
  scene["spr_int_blackbartext_cross"].SetY(CROSS_Y - drop / 2);
  scene["spr_int_blackbartext_icon"].SetRes(icon);
  FadeTo(1, [this] { Root().SetInput(true); });
}

void NarrationBar::FadeTo(double alpha, host::Callback on_end) {
  Root().SetInput(false);
  FadeByDistance(scene["int_blackbartext_impl"], alpha, FADE_TIME, std::move(on_end), host::Curve::EaseInOut);
}

}  // namespace casebook
