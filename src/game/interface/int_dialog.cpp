/*
 * Fades one framed text in and out. The frame takes a press to close, and the screen layer behind
 * it does the same when Show is told to close anywhere.
 */
#include "game/interface/int_dialog.h"

#include "game/hud/fades.h"
#include "game/hud/frame_grid.h"

namespace casebook {
namespace {

const std::string FRAME_LAYER = "obj_dialog_transpanent";
const std::string SCREEN_LAYER = "obj_dialog_transpanent_focus";
const std::string SHADE = "spr_int_dialog_shade";  // Shown with the screen layer, and faded with the dialog.
constexpr host::Vec2 FRAME_SIZE{568, 284};
// Two corners and the middle make 568 by 284, exactly the frame's size.
constexpr GridSlices FRAME_SLICES{.corner = {283, 141}, .mid = {2, 2}};
constexpr double FADE_TIME = 0.3;

}  // namespace

void MessageDialog::Init(double depth) {
  Hang(depth);
  for (const std::string& layer : {FRAME_LAYER, SCREEN_LAYER}) scene[layer].OnPress([this] { Hide(); });
}

void MessageDialog::Show(const std::string& text_id, host::Vec2 position, bool close_anywhere) {
  scene["txt_int_dialog"].SetTextId(text_id);
  FrameGridSet(scene, "int_dialog", FRAME_SIZE, FRAME_SLICES);
  if (close_anywhere) scene[SCREEN_LAYER].SetInput(true);
  // Set on every Show, because Hide leaves the shade visible to fade with the dialog.
  scene[SHADE].SetVisible(close_anywhere);
  Fade(Root().SetEnabled(true).SetPosition(position).SetAlpha(0), 1, FADE_TIME, {}, host::Curve::EaseOut);
}

void MessageDialog::Hide() {
  // Input goes off at once: another press during the fade would call Hide again and jump back to
  // full alpha.
  scene[SCREEN_LAYER].SetInput(false);
  Fade(
      Root().SetInput(false).SetAlpha(1), 0, FADE_TIME, [this] { Root().SetEnabled(false); }, host::Curve::EaseOut);
}

}  // namespace casebook
