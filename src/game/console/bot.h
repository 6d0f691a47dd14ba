// The auto-play bot of the debug console: it plays the loaded level without a player, one step every few seconds,
// through the hint system, synthetic clicks and drags, and the cheat keys that skip what it cannot play.
//
// It is a developer's tool, not a proof that the game can be played: it skips minigames and hidden-object scenes and
// forces events that do not advance. Each step that it did not play writes a line that says so.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "host/bus.h"
#include "host/geometry.h"
#include "host/object.h"

namespace casebook {

struct HintEntry;

// What the bot needs of the debug console that carries it.
class BotConsole {
 public:
  virtual ~BotConsole() = default;
  // The first undone event is marked done and its handlers run.
  virtual void ProgressStep() = 0;
  // The events from index `first` to index `last` of the level's event order are marked done, then their handlers run.
  virtual void ProgressExecute(std::size_t first, std::size_t last) = 0;
};

class Bot : public Service {
 public:
  static constexpr double BOT_STEP_WAIT = 4.0;
  static constexpr int BOT_CLICKS_BEFORE_STOP = 6;
  static constexpr int TRIES_LIMIT = 10;
  static constexpr int TARGET_LIMIT = 10;
  static constexpr int BLOCK_LIMIT = 30;
  static constexpr double FORCE_START_DELAY = 0.5;
  static constexpr double SKIP_CLICK_DELAY = 1.0;
  static constexpr double DRAG_RELEASE_DELAY = 0.65;
  static constexpr double TEST_MODE_SPEED = 5;

  Bot(Hub& hub, BotConsole& console);
  ~Bot();

  // Reads "bot.start", and starts by itself when it holds a number above 0.
  void BotInit();
  // The console's start and stop key.
  void HotKey();

  // "bot.<name>": false (nothing) when it is empty; else the value as the kind asks.
  enum class ParamKind { Number, String, Bool };
  struct ConfigParam {
    std::optional<double> number;
    std::optional<std::string> text;
    std::optional<bool> flag;
  };
  ConfigParam BotGetConfigParam(const std::string& name, ParamKind kind = ParamKind::Number) const;

  void BotForceStart();
  void BotStart();
  void BotStop();
  void BotStep();
  void BotStepWait();
  void HintAction();
  void CountClick(int n);
  bool BotBreak(const std::string& event);  // True when the bot has stopped on it.
  void MG_skip();
  bool BotInvObjShow(const std::string& item);
  bool BotIsObjDragNow(const std::string& item, const std::string& layer = {}) const;
  bool BotTryObjUse(const std::string& item, const std::string& place);
  int BotClickLogger(const std::string& name);
  void TryObjDragDrop(const std::string& item, const std::string& place);
  void BotMouseClick(host::Vec2 point);
  void BotMouseDown(host::Vec2 point);
  void BotMouseUp(host::Vec2 point);
  void BotMouseMove(host::Vec2 point);
  void BotLog(const std::string& text) const;

  // The next undone event of the level's order; empty when every one is done.
  std::string BotGetNextProgresName() const;

  // Written from the rules' report of every hint effect.
  std::string target_name;
  bool hint_target = false;

  // For tests.
  bool IsRunning() const { return running_; }
  int ClicksBeforeNewTry() const { return CLICKS_BEFORE_NEW_TRY; }
  int Breaks() const { return CountBreak; }

 private:
  void StopActions();
  void EventCase();
  void TableA(const std::string& event, const HintEntry& entry);
  void TableB(const std::string& event, const HintEntry& entry);
  void TableC(const HintEntry& entry);
  void TableD(const HintEntry& entry);
  void HintedUse(const HintEntry& entry);
  void Drag(const std::string& item, const std::string& place);
  void Dialogue(const HintEntry& entry);
  void Click(const std::string& object);
  void Key(int code) const;
  void After(double seconds, host::Callback callback);
  host::Vec2 ScreenPosition(const std::string& object) const;
  bool TakesInput(const std::string& object) const;
  bool Shows(const std::string& object, bool (host::Object::*flag)() const) const;
  // For a step that the bot did not play: what it did, and to which event.
  void LogNotPlayed(const std::string& what, const std::string& event) const;
  std::optional<std::size_t> IndexOf(const std::string& event) const;
  std::size_t DoneCount() const;
  std::string OpenCloseUp() const;
  void Force(const std::string& event);

  BotConsole& console_;
  const int bot_start_;

  bool BotStartStop = false;
  bool BotStopOn = false;
  int CLICKS_BEFORE_NEW_TRY = 0;
  int clicks_before_skip = 0;
  std::string HINT_NAME;
  std::optional<std::string> BotBreakPrg;
  int CountBreak = 0;
  std::size_t done_at_last_count_ = 0;
  bool OpenInv = false;
  std::optional<std::string> BotInvObjShowed;
  std::vector<std::string> BotClickLoggerChain;
  std::map<std::string, int> BotTryObjUse_activator;
  host::Vec2 HintButton;

  bool running_ = false;
  std::vector<std::string> timers_;  // Every timer that the bot has made and that may still call back.
  host::Subscription hint_shown_;
};

}  // namespace casebook
