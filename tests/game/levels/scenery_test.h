// A test of a chapter's rooms that relaunches the game and looks whether a room comes back as play left it.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"

namespace casebook {

class SceneryTest : public GameTest {
 protected:
  // What of a room a relaunch has to bring back: the room and its close-ups, less what changes of itself.
  struct Scenery {
    std::vector<std::string> roots;
    std::vector<std::string> blinking = {};             // Left out with what they hold, as is what is `restless`:
    std::function<bool(const host::Object&)> restless;  // it changes of itself, or comes and goes.
    bool lights_pulse = true;  // A passage's light pulses, so its alpha is not looked at; where it stands still, it is.
  };

  // Looks at the room, relaunches, and looks again: `into_the_room` brings the player there and lets it settle, both
  // times. Each object must be seen, pressed and opaque as it was.
  void ExpectTheSameAfterARelaunch(const Scenery& scenery, const std::function<void()>& into_the_room) {
    into_the_room();
    const std::map<std::string, std::string> before = Looks(scenery);
    Restart();
    into_the_room();
    const std::map<std::string, std::string> after = Looks(scenery);
    for (const auto& [name, look] : before) {
      const auto found = after.find(name);
      EXPECT_EQ(found == after.end() ? "gone" : found->second, look) << name;
    }
    for (const auto& [name, look] : after) EXPECT_TRUE(before.contains(name)) << name << " came back";
  }
  // The same for a room that the player is in both times, the first of the roots.
  void ExpectTheSameAfterARelaunch(const Scenery& scenery) {
    ExpectTheSameAfterARelaunch(scenery, [&] { Play("expect room " + scenery.roots.front() + " \n wait 2"); });
  }

 private:
  std::map<std::string, std::string> Looks(const Scenery& scenery) {
    std::map<std::string, std::string> looks;
    for (const std::string& root : scenery.roots) Gather(scenery, Object(root), looks);
    return looks;
  }

  void Gather(const Scenery& scenery, const host::Object& object, std::map<std::string, std::string>& looks) {
    if (!object.Exists() || std::ranges::count(scenery.blinking, object.Name()) > 0 ||
        (scenery.restless && scenery.restless(object))) {
      return;
    }
    // A close-up that has been opened keeps the alpha and input of its zoom, and the frame that its opening built; it
    // is not looked at, nor is the frame.
    if (object.Name().find("int_frame_subroom") != std::string::npos) return;
    if (!object.Name().starts_with("zz_")) {
      const bool pulses =
          scenery.lights_pulse && object.Name().starts_with("grm_") && object.Name().ends_with("_focus");
      looks[object.Name()] = std::to_string(object.Visible()) + " " + std::to_string(object.Input()) + " " +
                             (pulses ? "" : std::to_string(object.Alpha() > 0));
    }
    for (const std::string& child : object.Children()) Gather(scenery, Object(child), looks);
  }
};

}  // namespace casebook
