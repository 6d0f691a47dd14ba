// The base of the rooms that show what the player has found or earned. They open from the extras room or over a game.
#pragma once

#include <string>

#include "game/framework/menu_rooms.h"
#include "game/framework/module.h"

namespace casebook::menu {

class Showcase : public Module, public BonusRoom {
 public:
  using Module::Module;

  void PreOpen() final;
  void Close() final;
  void Hide() final;

 protected:
  // Lays the room out from the saved records. They may be another profile's than at the last visit.
  virtual void Update() = 0;

  bool IsOverAGame() const;
  // Makes "obj_<room>_btn_exit" or "obj_<room>_btn_close" leave the room.
  void BindExitButton();
  void BindCloseButton();
  host::Object ExitButton() const;

  // Under the input lock, the object grows out of a point or shrinks into it.
  void ZoomIn(const host::Object& object, host::Vec2 from, host::Vec2 to, host::Callback on_end);
  void ZoomOut(const host::Object& object, host::Vec2 to, host::Callback on_end);
  // Locks the input, and gives the end callback of the animation that it is locked for.
  host::Callback LockedUntil(host::Callback on_end);

  static constexpr double ZOOM_TIME = 0.3;

 private:
  void Zoom(const host::Object& object, double scale, host::Vec2 to, host::Callback on_end);
};

}  // namespace casebook::menu
