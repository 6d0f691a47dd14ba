// The debug console of cheat builds: where the player is, travel to any room, the story fast-forwarded, the sounds
// that play, a command field and the review mode. The framework loads it afresh at every level start.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/console/bot.h"
#include "game/framework/service.h"
#include "host/bus.h"
#include "host/callback.h"

namespace casebook {

class ConsoleKeyboard;
class ConsoleReview;

// The console's three lists that are laid out in columns; the command field has none.
enum class ConsoleList { Room, Progress, Music };
// The four panel buttons, each with the list that it opens.
enum class ConsolePanel { Room, Progress, Execute, Music };

class Cheater final : public Service, public BotConsole {
 public:
  static constexpr int LINE_MAX_COUNT = 35;   // Lines in one list column.
  static constexpr int COLUMN_MAX_COUNT = 5;  // Columns shown at once.
  static constexpr int RECORD_WIDTH = 160;    // Between list columns.
  static constexpr int LINE_HEIGHT = 20;

  explicit Cheater(Hub& hub);
  ~Cheater();

  void Init();
  void Destroy();

  // The framework's readouts.
  void UpdateRoom(const std::optional<std::string>& room);
  void StartUpdateSubroom(const std::string& close_up);
  void UpdateLock(bool locked);

  // Fast-forwarding. Indices are places in the level's event order, from 0.
  void ProgressExecute(std::optional<std::size_t> first, std::size_t last);
  void ProgressExecute(std::size_t first, std::size_t last) override { ProgressExecute(std::optional(first), last); }
  void ProgressStep() override;
  std::size_t ProgressFind() const;  // The first undone event; the last one when all are done.
  std::string ProgressFindName() const;
  bool is_progress_executing_now = false;

  const std::string& CurrentRoom() const { return currentroom_; }
  bool IsOnScreen() const { return on_screen_; }
  bool ReviewModeOn() const;
  bool IsTallButtons() const { return is_ipad_; }
  bool IsShowDone() const { return is_show_done_; }
  int ColumnOffset(ConsoleList list) const;

  // The buttons and keys, as a press gives them.
  void Toggle();  // Alt+F1.
  void KeyPress(int code);
  void ButDown();
  void ButtonDown(ConsolePanel panel);
  void Close();
  void MoveList(ConsoleList list, int direction);
  void ChangeMode();
  void SkipVideo();
  void ProgressCheckDown();
  void ProgressMouseOver(int name_number, int color_value);
  void SoundOnOff();
  void ShowFPS(bool refresh);

  ConsoleKeyboard& keyboard() { return *keyboard_; }
  ConsoleReview& review() { return *review_; }
  Bot& bot() { return *bot_; }

 private:
  // One line of a list, and what the list gives it.
  struct Entry {
    std::string text;
    host::Callback press, enter, leave;
    std::optional<double> red, green, blue;
  };

  void BindButtons();
  void BindPress(const std::string& object, host::Callback press);
  void BindHover(const std::string& object, double leave_red);
  void ApplyHeight();
  void ControlButtons(double mode, double skip, double sound);
  void UpdateVersion();
  void Subscribe();

  // The list layout shared by the three lists.
  std::string ListName(ConsoleList list) const;
  host::Object Column(ConsoleList list, int column);
  void ShowRecord(ConsoleList list, int number, int column, const Entry& entry);
  void FreshShow(ConsoleList list);
  void Fill(ConsoleList list, int shift);
  void FillEntries(ConsoleList list, int shift, const std::vector<Entry>& entries);
  void ShowRoomsList(std::optional<int> shift = {});
  void ShowMusicList(std::optional<int> shift = {});
  void ShowProgress(std::optional<int> shift = {});
  void PressRecord(std::size_t event_index);

  void WriteHintEntry(bool use_only) const;
  bool HasLevelDescription() const;

  std::string currentroom_;
  bool on_screen_ = false;
  bool is_ipad_ = false;
  bool is_show_done_ = false;
  int column_room_ = 0;
  int column_progress_ = 0;
  int column_music_ = 0;
  int done_amount_ = 0;
  bool sound_on_ = true;

  std::unique_ptr<ConsoleKeyboard> keyboard_;
  std::unique_ptr<ConsoleReview> review_;
  std::unique_ptr<Bot> bot_;
  std::vector<host::Subscription> subscriptions_;
};

// Destroys the console of the previous start, if any, and loads and initialises a new one, hidden.
void ReloadConsole(Hub& cmn);

}  // namespace casebook
