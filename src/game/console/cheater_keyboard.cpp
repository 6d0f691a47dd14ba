#include "game/console/cheater_keyboard.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "game/framework/log.h"
#include "game/rules/cursors.h"
#include "host/utf8.h"

namespace casebook {
namespace {

// The keys with a role of their own; all others type their label.
constexpr std::pair<int, int> BACKSPACE_KEY{1, 11};
constexpr std::pair<int, int> SHIFT_KEY{3, 1};
constexpr std::pair<int, int> ENTER_KEY{3, 9};
constexpr std::pair<int, int> SWITCH_KEY{4, 1};
constexpr std::pair<int, int> SPACE_KEY{4, 3};

// Row by row, the label of each place from 1; an empty label leaves the key as it is.
using Labels = std::array<std::vector<std::string>, ConsoleKeyboard::ROWS>;

const Labels& LabelsOf(const std::string& layout, bool shift) {
  static const std::map<std::pair<std::string, bool>, Labels> tables{
      {{"abc", false},
       {{{"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
         {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
         {"shift", "z", "x", "c", "v", "b", "n", "m"},
         {"", ",", "", "."}}}},
      {{"abc", true},
       {{{"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
         {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
         {"shift", "Z", "X", "C", "V", "B", "N", "M"},
         {"", ",", "", "."}}}},
      {{"123", false},
       {{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
         {"#", "/", "{", "}", "(", ")", "*", ":", "\""},
         {"shift", "[", "]", "+", "=", "-", "_", ";"},
         {"", ",", "", "."}}}},
      {{"123", true}, {{{}, {"", "\\", "", "", "", "", "", "", "'"}, {"shift"}, {"", ",", "", "."}}}},
  };
  return tables.at({layout, shift});
}

}  // namespace

std::string ConsoleKeyboard::KeyName(int row, int place) {
  return "spr_cheater_console_keyboard_keys_" + std::to_string(row) + "_" + std::to_string(place);
}

std::string ConsoleKeyboard::LabelName(int row, int place) {
  return "txt_cheater_console_keyboard_keys_" + std::to_string(row) + "_" + std::to_string(place);
}

void ConsoleKeyboard::InitKeyboard() {
  for (int row = 1; row <= ROWS; ++row) {
    for (int place = 1; place <= ROW_LENGTHS[row - 1]; ++place) {
      const host::Object key = scene[KeyName(row, place)];
      key.OnPress([this, row, place] { Down(row, place); });
      key.OnHover(
          [this, key] {
            cmn.cursors.SetCursor(CURSOR_HAND);
            key.Set(host::Property::Red, 0);
          },
          [this, key] {
            cmn.cursors.SetCursor(CURSOR_DEFAULT);
            key.Set(host::Property::Red, 1);
          });
    }
  }
  const auto bind = [this](std::pair<int, int> key, host::Callback press) {
    scene[KeyName(key.first, key.second)].OnPress(std::move(press));
  };
  bind(BACKSPACE_KEY, [this] { Backspace(); });
  bind(SHIFT_KEY, [this] { ShiftDown(); });
  bind(ENTER_KEY, [this] { ConsoleDown(); });
  bind(SWITCH_KEY, [this] { Switch(); });
  bind(SPACE_KEY, [this] { Space(); });
}

void ConsoleKeyboard::Type(const std::string& text) {
  const host::Object field = scene[FIELD];
  field.SetText(field.Text() + text);
  if (shift_) ShiftDown();  // A shift lasts for one key.
}

void ConsoleKeyboard::Down(int row, int place) { Type(scene[LabelName(row, place)].Text()); }

void ConsoleKeyboard::ShiftDown() {
  shift_ = !shift_;
  Update();
}

void ConsoleKeyboard::Switch() {
  scene[LabelName(SWITCH_KEY.first, SWITCH_KEY.second)].SetText(layout_);
  layout_ = layout_ == "abc" ? "123" : "abc";
  shift_ = false;
  Update();
}

void ConsoleKeyboard::Space() { Type(" "); }

void ConsoleKeyboard::Backspace() {
  const host::Object field = scene[FIELD];
  const std::string text = field.Text();
  if (!text.empty()) field.SetText(std::string(host::FirstCharacters(text, host::CountCharacters(text) - 1)));
}

void ConsoleKeyboard::ConsoleDown() {
  cmn.log.LogTrace(LogLevel::Unknown, "the console was given: " + scene[FIELD].Text());
  ShowHide();
}

void ConsoleKeyboard::ShowHide() {
  const host::Object keys = scene[KEYS];
  const bool show = !keys.Visible();
  keys.SetVisible(show).SetInput(show);
  layout_ = "abc";
  shift_ = false;
  if (show) Update();
}

void ConsoleKeyboard::ConsoleClearDown() { scene[FIELD].SetText(""); }

void ConsoleKeyboard::Update() {
  const Labels& labels = LabelsOf(layout_, shift_);
  for (int row = 1; row <= ROWS; ++row) {
    const std::vector<std::string>& line = labels[row - 1];
    for (int place = 1; place <= static_cast<int>(line.size()); ++place) {
      const std::string& label = line[place - 1];
      const host::Object text = scene[LabelName(row, place)];
      if (!label.empty() && text.Exists()) text.SetText(label);
    }
  }
}

}  // namespace casebook
