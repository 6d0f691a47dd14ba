/*
 * Pops in a card that carries the won picture and, on a press, takes the item, pops the card out
 * and announces the scene by the name that Show stored.
 */
#include "game/interface/int_dialog_ho.h"

#include <utility>

#include "game/framework/messages.h"
#include "game/hud/card_pop.h"
#include "game/rules/audio.h"
#include "game/rules/items.h"

namespace casebook {
namespace {

constexpr auto BODY = "int_dialog_ho_impl";
constexpr auto CONTENT = "obj_int_dialog_ho_impl_root";
constexpr auto CARD = "obj_int_dialog_ho_root";

}  // namespace

void DialogHo::Init(double depth) { Hang(depth); }

void DialogHo::Show(const std::string& picture, const std::string& ho_name, host::Callback on_press,
                    const std::string& caption) {
  // A handler from the caller replaces MouseDown altogether, so taking the item, hiding the card
  // and sending the event are then up to that handler.
  if (!on_press) on_press = [this] { MouseDown(); };
  for (const char* target : {"obj_int_dialog_ho_button", "obj_int_dialog_ho_exit", "obj_int_dialog_ho_focus"}) {
    scene[target].OnPress(on_press);
  }
  ho_name_ = ho_name;
  scene[picture].AttachTo("obj_int_dialog_ho").SetEnabled(true).SetInput(false).SetPosition({});
  host::Object name = scene["txt_int_dialog_ho_caption"];
  name.SetVisible(!caption.empty());
  if (!caption.empty()) name.SetTextId(caption);
  scene[CONTENT].SetEnabled(true);
  cmn.audio.PlaySfx("aud_win_ho");
  PopCardIn(scene[BODY], scene[CARD], [this] { cmn.items.Lock(false); });
}

void DialogHo::Hide() {
  scene[CONTENT].SetInput(false);
  PopCardOut(scene[BODY], scene[CARD], [this] { scene[CONTENT].SetEnabled(false); });
}

void DialogHo::MouseDown() {
  cmn.items.GetItem();
  Hide();
  // The name leaves the field as it is sent, so a second call without a new Show would send an
  // empty one.
  cmn.engine.bus.Send(Event_DialogHo_Hide{std::exchange(ho_name_, {})});
}

}  // namespace casebook
