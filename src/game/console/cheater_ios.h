// The cheat panel of touch builds, worked by taps alone: where the player is, the frame rate, chapter jumps, the next
// event or every event up to a chosen one done, travel to any room, the hint recharged, both stories marked won, the
// touch drag switched, and the game's debug output in a window of its own.
//
// Nothing loads it by itself. A build that wants it calls `LoadCheaterIos` once the level is running, and keeps the
// panel until the level ends; its scene binds the buttons to the operations below.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "game/framework/service.h"

namespace casebook {

class CheaterIos final : public Service {
 public:
  static constexpr std::size_t LOG_LIMIT = 5000;  // Bytes of the log buffer.
  static constexpr std::size_t SEARCH_LIMIT = 15;
  static constexpr double ROW_HEIGHT = 32;
  static constexpr int VISIBLE_ROWS = 16;
  static constexpr double KNOB_TRAVEL = 474;
  static constexpr double LIST_TOP = -233;
  static constexpr double FPS_PERIOD = 0.1;
  static constexpr double TAP_BLOCK = 0.1;
  // Pointer heights between which the log's knob travels, and the knob's top.
  static constexpr double min_y_log_cur_pos = 135;
  static constexpr double max_y_log_cur_pos = 716;
  static constexpr double min_y_scroll_pos = -276;
  // Each message of the buffer follows this separator.
  inline static const std::string SEPARATOR = " \n";

  explicit CheaterIos(Hub& hub);  // Adds the operations that its scene binds.

  void Init();
  void CheIOS_Cheater(const std::string& dir);

  void CheIOS_fps();
  void CheIOS_checkFps();

  // The first undone event, as its place in the level's order (from 1) or as its name; the last when all are done.
  std::size_t CheIOS_ProgressFindNumber() const;
  std::string CheIOS_ProgressFindName() const;
  void CheIOS_ProgressExecute(std::optional<std::size_t> first, std::size_t last);  // Places from 1, both included.

  void CheIOS_progress_update();
  void CheIOS_room_update();
  void CheIOS_clk();
  void CheIOS_drag();
  void CheIOS_dragdrop() {}

  void CheIOS_ButtonTap(char key);
  void CheIOS_BackspaceTap();
  void CheIOS_ButtonFadeOn();
  void CheIOS_ButtonFadeOff() {}

  void init_log_switch();
  void CheIOS_LogShow();
  void CheIOS_LogHide();
  void CheIOS_LogScrollDrag();
  void CheIOS_LogScrollDragDrop();

  void example_function();
  void CheIOS_example();

  double value() const { return value_; }
  const std::string& log_text() const { return *log_text_; }
  const std::string& search_text() const { return search_; }

 private:
  void Pulse(const std::string& button);
  void ChapterJump(int code);
  void ShowButtons(bool shown);
  void NewList();
  void AddRow(const std::string& kind, std::size_t number, int row, const std::string& name);
  void ShowScrollBar(int rows);
  void SetListPanel(bool open);
  void SetKeyboard(bool open);
  // Tints the rows of the undone events that do not hold the search text, and writes the result line.
  void Search();
  void UntintRows();
  void SetResult(const std::string& text, bool found);

  double value_ = 0;
  // Shared with the debug output, which keeps writing into it after the panel is gone.
  std::shared_ptr<std::string> log_text_ = std::make_shared<std::string>();
  std::optional<char> last_key_;
  std::string search_;
};

// Loads the panel's scene and sets the panel up.
std::unique_ptr<CheaterIos> LoadCheaterIos(Hub& cmn);

}  // namespace casebook
