#include "wander/any_order.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "game/framework/level.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "host/random.h"
#include "wander/finisher.h"
#include "wander/mischief.h"
#include "wander/walkthrough.h"

namespace wander {
namespace {

using casebook::HintEntry;
using casebook::HintType;

constexpr double MOST_RESTLESS = 0.6;  // The chance of mischief after a move.
constexpr int LONGEST_BURST = 8;
constexpr double QUIT_CHANCE = 0.02;  // In a burst.
constexpr double MAP_CHANCE = 0.3;
constexpr int MOVES_FOR_A_STEP = 30;
constexpr int REFUSALS_FOR_A_STEP = 8;
constexpr double IDLE_TIME = 0.3;
constexpr double WATCH_TIME = 0.25;
constexpr double MISTAKE_CHANCE = 0.1;

// Each seed ranks the events, and always goes for the first that looks possible. Unlike a fresh draw at each step,
// that leaves some things lying until nothing else can be done.
class Rambler {
 public:
  Rambler(Hand& hand, const Chapter& chapter, std::uint64_t seed)
      : hand_(hand), sight_(hand.sight()), chapter_(chapter), random_(seed) {
    for (const casebook::ProgressRow& row : sight_.cmn().game.progress_names_room) ranking_.push_back(row.event);
    random_.Shuffle(ranking_);
  }

  void Ramble() {
    // One seed in ten or so goes on to the very end.
    const double length = 1.1 * random_.Fraction() * static_cast<double>(ranking_.size());
    while (!IsOver() && static_cast<double>(DoneHere()) < length) {
      const std::optional<std::string> event = Choose();
      const std::size_t achieved = sight_.Achieved();
      if (event && !Pursue(*event) && sight_.Achieved() == achieved) {
        out_of_reach_.insert(*event);
        continue;
      }
      if (!event) finisher_.Advance();
      out_of_reach_.clear();
      MaybeMisbehave();
    }
  }

 private:
  bool IsOver() const { return sight_.HasHandedOver(chapter_); }
  // The chapters before keep their records in the same story.
  std::size_t DoneHere() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(ranking_, [this](const std::string& event) { return sight_.IsDone(event); }));
  }
  bool Happens(double chance) { return random_.Fraction() < chance; }

  std::optional<std::string> Choose() const {
    if (!sight_.IsIn(chapter_)) return std::nullopt;
    for (const std::string& event : ranking_) {
      const HintEntry* entry = sight_.cmn().hints.Find(event);
      if (entry && !sight_.IsDone(event) && !out_of_reach_.contains(event) && LooksPossible(*entry)) return event;
    }
    return std::nullopt;
  }

  bool LooksPossible(const HintEntry& entry) const {
    const playtest::Player& player = hand_.recorder().player();
    const auto is_open = [this](const std::string& object) { return object.empty() || sight_.IsSwitchedOn(object); };
    if (entry.inv_obj.starts_with("inv_") && !(player.Has(entry.inv_obj) && sight_[entry.inv_obj].Draggable())) {
      return false;
    }
    // The pieces of the hunt blink, and a player waits for them to show.
    if (entry.type == HintType::GetSecret)
      return sight_.Room() == entry.room || !sight_.PassageTowards(entry.room).empty();
    const bool way_is_open = entry.room == casebook::ITEM_VIEW_ROOM
                                 ? player.Has(entry.zz_gate)
                                 : (sight_.Room() == entry.room || !sight_.PassageTowards(entry.room).empty()) &&
                                       is_open(entry.zz_gate) && is_open(entry.subzz_gate);
    return way_is_open && is_open(entry.type == HintType::Get ? entry.get_obj : entry.use_place);
  }

  bool Pursue(const std::string& event) {
    if (!guide_.IsInRoomOf(*sight_.cmn().hints.Find(event)) && Happens(MAP_CHANCE)) hand_.Press(MAP_BUTTON);
    std::size_t achieved = sight_.Achieved();
    for (int moves = 0, refusals = 0; moves < MOVES_FOR_A_STEP && refusals < REFUSALS_FOR_A_STEP; ++moves) {
      hand_.AwaitInput();
      if (IsOver() || sight_.IsDone(event)) return true;
      if (const std::size_t now = sight_.Achieved(); std::exchange(achieved, now) != now)
        moves = 0;  // A search takes many moves.
      if (hand_.Dismiss() || (sight_.IsInStoryRoom() && MoveTowards(event))) {
        refusals = 0;
        MaybeMisbehave();
      } else {
        ++refusals;
        hand_.recorder().Wait(IDLE_TIME);
      }
    }
    return false;
  }

  bool MoveTowards(const std::string& event) {
    // The hint of one of the hunt's tasks comes with its card, which a relaunch shows again.
    const HintEntry* found = sight_.cmn().hints.Find(event);
    if (!found) return false;
    const HintEntry entry = *found;
    if (entry.type == HintType::GetSecret) return HuntPiece();
    const bool in_its_item = !entry.zz.empty() && sight_.cmn().interface.GetCurrentInv() == entry.zz;
    if (entry.type != HintType::Win || !in_its_item || guide_.IsPuzzleRunning())
      return guide_.MoveTowards({event, entry});

    // The hint button helps with a search inside an item only when its turn has come.
    const NameSet things = sight_.Pressable(entry.zz);
    std::vector<std::string> shuffled(things.begin(), things.end());
    random_.Shuffle(shuffled);
    return std::ranges::any_of(shuffled, [this](const std::string& thing) { return hand_.Press(thing); });
  }

  // The hint shows a task's pieces in a fixed order, but a player takes them as they come, room by room.
  bool HuntPiece() {
    const casebook::SecretRecord& hunt = sight_.cmn().ox_global.secret;
    std::vector<std::string> here;
    std::vector<std::string> rooms_left;
    for (const auto& [room, tasks] : hunt.location) {
      const auto taken = tasks.find(hunt.curren_task);
      if (taken == tasks.end() || std::ranges::count(taken->second, false) == 0) continue;
      rooms_left.push_back(room);
      for (std::size_t number = 1; room == sight_.Room() && number <= taken->second.size(); ++number) {
        const std::string piece =
            "spr_" + casebook::GetObjectName(room) + "_" + hunt.curren_task + "_" + std::to_string(number);
        if (!taken->second[number - 1] && sight_[piece].Exists()) here.push_back(piece);
      }
    }
    if (here.empty()) {
      if (rooms_left.empty()) return false;
      if (std::ranges::count(rooms_left, hunt_room_) == 0) hunt_room_ = rooms_left.at(RandomIndex(rooms_left.size()));
      const std::string passage = sight_.PassageTowards(hunt_room_);
      return !passage.empty() && hand_.PressAt(passage);
    }
    if (std::ranges::count(here, hunt_piece_) == 0) hunt_piece_ = here.at(RandomIndex(here.size()));
    if (sight_.HitSpot(hunt_piece_).point) return hand_.Press(hunt_piece_);
    // While it wears its disguise, a press on that gets nothing.
    if (Happens(MISTAKE_CHANCE)) hand_.PressAt(hunt_piece_ + "_morph");
    hand_.recorder().Wait(WATCH_TIME);
    return true;
  }

  std::size_t RandomIndex(std::size_t size) { return random_.Between(0, static_cast<int>(size) - 1); }

  void MaybeMisbehave() {
    if (!Happens(restlessness_)) return;
    // The menu is left alone: it can start the story afresh.
    for (int left = random_.Between(1, LONGEST_BURST); left > 0 && sight_.IsIn(chapter_); --left) {
      mischief_.DoSomething();
    }
    if (IsOver()) return;
    if (Happens(QUIT_CHANCE)) hand_.recorder().Do(Happens(0.5) ? "restart" : "kill");
    if (!sight_.IsIn(chapter_)) hand_.Settle();
  }

  Hand& hand_;
  const Sight& sight_;
  const Chapter& chapter_;
  host::Random random_;
  Guide guide_{hand_};
  Finisher finisher_{hand_, chapter_};
  Mischief mischief_{hand_, random_};
  const double restlessness_ = MOST_RESTLESS * random_.Fraction();
  std::vector<std::string> ranking_;
  NameSet out_of_reach_;   // Tried in vain since the last progress.
  std::string hunt_room_;  // Where the next piece of the hunt is sought.
  std::string hunt_piece_;
};

}  // namespace

host::Options OptionsOfSeed(host::Options options, const Chapter& chapter, std::uint64_t seed) {
  options.seed = seed;
  const bool standard = seed % 2 == 0 && !chapter.IsForCollectorsOnly();
  options.edition = standard ? host::Edition::Standard : host::Edition::Collectors;
  if (seed % 3 == 0) options.window_width = 1024;
  return WithQuickRecharge(options);
}

void PlayInAnyOrder(Recorder& recorder, const Chapter& chapter, std::uint64_t seed, bool opened) {
  Hand hand(recorder, chapter);
  if (opened) {
    hand.Settle();  // Back into the chapter from the menu.
  } else {
    PlayOpening(recorder, chapter);
  }
  Rambler(hand, chapter, seed).Ramble();
  recorder.Do("where", "from here on it follows the hints");
  Finisher(hand, chapter).Finish();
}

void PlayOpening(Recorder& recorder, const Chapter& chapter) {
  // An opening that plays the chapters before has lines for the collector's edition alone.
  const bool standard = recorder.player().options().edition == host::Edition::Standard;
  for (const Line& line : ReadWalkthrough(chapter.opening)) {
    if (!standard || !line.IsMarked("collectors")) recorder.Play(line);
  }
}

}  // namespace wander
