// A thing to find that keeps fading out of its room and back in, while another picture takes its place.
#pragma once

#include <string>

#include "game/framework/hub.h"
#include "host/object.h"

namespace casebook {

inline constexpr double COLLECT_ANIM_TIME = 0.8;
inline constexpr double COLLECT_VISIBLE_TIME = 3.0;
inline const std::string FIND_SOUND = "aud_clk_morphing";

// The one of its kind in the recorded room. Only names: cheap to copy.
class FadingFind {
 public:
  enum class Kind { Collectible, Morph };

  FadingFind(Hub& hub, Kind kind);

  // Does nothing when it is not there, and hides it in the standard edition.
  void StartCycle() const;
  void Freeze() const;  // In full view, and no longer to be pressed.
  const host::Object& Sprite() const { return sprite_; }

 private:
  FadingFind(Hub& hub, Kind kind, const std::string& room, const std::string& stem);
  void Hold() const;

  Hub& cmn_;
  Kind kind_;
  host::Object group_;
  host::Object item_;
  host::Object replacement_;
  host::Object sprite_;
};

}  // namespace casebook
