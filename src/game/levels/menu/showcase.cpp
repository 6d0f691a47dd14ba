/*
 * Gives a room its music, its ways out and its zoom animations, whether it was opened from the
 * extras or over a game. A recorded room means that a game lies beneath: Hide then returns there
 * instead of to the extras, and Close leaves through the HUD. The zooms lock the items while they
 * run.
 */
#include "game/levels/menu/showcase.h"

#include <utility>

#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/rules/audio.h"
#include "game/rules/hover_glow.h"
#include "game/rules/hud_rules.h"
#include "game/rules/items.h"

namespace casebook::menu {
namespace {

const std::string MUSIC = "mus_env/aud_ho_mus_env";
constexpr double MUSIC_FADE_TIME = 0.2;

}  // namespace

void Showcase::PreOpen() {
  Update();
  cmn.audio.PlayAudio(Channel::MusEnv, MUSIC, true);
}

void Showcase::Close() {
  cmn.audio.StopAudio(Channel::MusEnv, MUSIC, MUSIC_FADE_TIME);
  if (IsOverAGame()) cmn.hud.ExitRmWithoutInterface();
}

// The music is not stopped here but in Close.
void Showcase::Hide() { cmn.room.GotoRoom(IsOverAGame() ? cmn.room.GetRecordedRoom() : EXTRAS_ROOM); }

bool Showcase::IsOverAGame() const { return !cmn.room.GetRecordedRoom().empty(); }

void Showcase::BindExitButton() {
  BindGlow(cmn, ExitButton().OnPress([this] { Hide(); }).Name());
}

void Showcase::BindCloseButton() {
  // The button and its glow share this stem and differ in prefix and ending: "obj_" for the one,
  // "anm_" and "_focus" for the other.
  const std::string stem = GetObjectName(Name()) + "_btn_close";
  scene["obj_" + stem].OnPress([this] { Hide(); });
  BindGlow(cmn, "obj_" + stem, "anm_" + stem + "_focus");
}

host::Object Showcase::ExitButton() const { return scene["obj_" + GetObjectName(Name()) + "_btn_exit"]; }

void Showcase::ZoomIn(const host::Object& object, host::Vec2 from, host::Vec2 to, host::Callback on_end) {
  Zoom(object.SetVisible(true).SetScale(0).SetPosition(from), 1, to, std::move(on_end));
}

// The object ends at scale 0 but stays visible; ZoomIn sets scale and place anew.
void Showcase::ZoomOut(const host::Object& object, host::Vec2 to, host::Callback on_end) {
  Zoom(object, 0, to, std::move(on_end));
}

void Showcase::Zoom(const host::Object& object, double scale, host::Vec2 to, host::Callback on_end) {
  // Both animations last equally long, so the callback on the second alone marks the end.
  object.AnimateTo(host::Pair::Position, to, ZOOM_TIME, host::Curve::EaseInOut)
      .AnimateTo(host::Pair::Scale, {scale, scale}, ZOOM_TIME, host::Curve::EaseInOut, LockedUntil(std::move(on_end)));
}

host::Callback Showcase::LockedUntil(host::Callback on_end) {
  // Locks right away, as the animation is being set up, not when the callback runs.
  cmn.items.Lock(true);
  return [this, on_end = std::move(on_end)] {
    // Unlocked before on_end, so that a further zoom started there keeps its own lock.
    cmn.items.Lock(false);
    on_end();
  };
}

}  // namespace casebook::menu
