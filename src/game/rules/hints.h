// The hint button's rules: which step of the story comes next, and what to show of it from where the player stands.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/framework/service.h"

namespace casebook {

class HintEffects;

// The room of a step that lies in an item close-up.
inline const std::string ITEM_VIEW_ROOM = "int_deploy_inv";

enum class HintType { Get, Use, Click, Win, GetSecret };

// Where a step is done and with what. A field that does not apply stays empty.
struct HintEntry {
  HintType type = HintType::Click;
  std::string get_obj{};     // What to take.
  std::string inv_obj{};     // The item to use; for a click, a further object to show.
  std::string use_place{};   // Where to use it, what to click, what to show of a scene or puzzle.
  std::string use_place2{};  // Where the first is carried, when it is a loose thing.
  std::string room{};
  std::string zz{};  // The close-up, item close-up, scene, minigame or panel within the room.
  std::string zz_gate{};
  std::string subzz{};  // A close-up within `zz`.
  std::string subzz_gate{};
};

struct NextStep {
  std::string event;
  HintEntry entry;
};

class Hints : public Service {
 public:
  explicit Hints(Hub& hub);
  ~Hints();
  void Init();

  void Set(const std::string& event, HintEntry entry);
  // Null for an event without an entry. A step that is a series of finds changes its entry as it goes.
  HintEntry* Find(const std::string& event);
  // Where the button would lead: the first event of the level's order that is not done and has an entry.
  std::optional<NextStep> Next() const;

  void ButtonHint_Click(bool charged);
  // How many charged presses found a step and nothing of it to show from where the player stands.
  int UnshownSteps() const { return unshown_steps_; }
  void DeleteHintFx();

  // The object whose effect hangs on that room or close-up; empty for none.
  std::string ShownTarget(const std::string& parent) const;

  // The teleport dialog opens once: it reports here when it closes or teleports.
  bool IsTeleportOffered() const { return teleport_offered_; }
  void EndTeleportOffer() { teleport_offered_ = false; }

 private:
  // Where an item and its place glow together, one sound is enough.
  enum class Sound { Always, InSceneOnly };

  void LeadTo(const NextStep& step);
  void LeadFromRoom(const NextStep& step);
  void LeadFromCloseUp(const NextStep& step);
  void LeadToItemView(const NextStep& step);
  void OfferTeleport(const std::string& room);
  // Showing the step itself uses the charge up; showing the way does not.
  void ShowStep(const NextStep& step, const std::string& parent);
  void ShowWay(const std::string& target);
  void Show(const std::string& target, const std::string& parent, Sound sound = Sound::Always);
  void Say(const std::string& text);
  void Recharge();

  std::unordered_map<std::string, HintEntry> entries_;
  std::unique_ptr<HintEffects> effects_;
  bool teleport_offered_ = false;
  int unshown_steps_ = 0;
  // Of the press being answered: whether the player sees anything of it (a glow, a message, the teleport dialog), and
  // whether anything was lit since the last step shown.
  bool answered_ = false;
  bool shown_ = false;
};

}  // namespace casebook
