// The message box: one question or notice at a time, chosen by its key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/dialogs/dialog_window.h"
#include "host/callback.h"

namespace casebook {

class MessageWindow final : public DialogWindow {
 public:
  struct Button {
    std::string text;  // The caption's id is "str_common_<text>".
    host::Callback func;
  };
  // The message's text has the id "str_dialog_common_<key>".
  struct Message {
    std::optional<Button> left;
    std::optional<Button> center;
    std::optional<Button> right;
    bool back_answers = false;  // The game cannot go on without the centre button's action, so the back key runs it.
  };

  explicit MessageWindow(Hub& hub);

  void AddMessage(const std::string& key, Message message);
  // Asks with a "no" on the right, which only closes the box.
  void AddQuestion(const std::string& key, Button accept);
  // What the texts show for {1} and {2}, from the next `Open` on.
  void SetParameters(std::vector<std::string> parameters) { parameters_ = std::move(parameters); }

  void Open(const std::string& key) override;
  void ButtonMouseDown(const std::string& position, const std::string& param) override;
  void Back() override;
  void Close() { Hide(); }
  // Ends a question whose action can fail: the notice then takes its place.
  void CloseOrReport(bool succeeded, const std::string& failure_notice);

  std::string current;  // The key last opened.

 private:
  void NoAudio();
  void Corrupt();
  void DelProfile();
  void Restart(ProgressType type);
  void Quit();
  void FinishSecretroom();
  void CloseSecretroom();
  void ContinueSecretroom();
  void LoadData();
  void DeleteData();

  std::map<std::string, Message> buttons_;
  std::vector<std::string> parameters_;
};

}  // namespace casebook
