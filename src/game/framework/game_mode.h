// The four game modes, and the helps that they switch.
#pragma once

#include <array>
#include <string>

namespace casebook {

enum class GameMode { Casual, Advanced, Hardcore, Custom };
inline constexpr std::array GAME_MODES{GameMode::Casual, GameMode::Advanced, GameMode::Hardcore, GameMode::Custom};
const std::string& NameOf(GameMode mode);  // "casual", "advanced", "hardcore", "custom"

enum class Help { Hint, Skip, Tasks, Tutorial, Text, Cursor, PlusInv, SparkleArea, SparkleHo };

// The settings of the custom mode.
struct CustomMode {
  bool hint = true;
  bool skip = true;
  bool tasks = true;
  bool tutorial = true;
  bool text = true;
  bool cursor = true;
  bool plus_inv = true;
  bool sparkle_area = true;
  bool sparkle_ho = true;
  double hint_value = 60;  // Seconds of a full recharge.
  double skip_value = 60;

  template <class A>
  void Fields(A& a) {
    a("hint", hint);
    a("skip", skip);
    a("tasks", tasks);
    a("tutorial", tutorial);
    a("text", text);
    a("cursor", cursor);
    a("plus_inv", plus_inv);
    a("sparkle_area", sparkle_area);
    a("sparkle_ho", sparkle_ho);
    a("hint_value", hint_value);
    a("skip_value", skip_value);
  }
};

bool IsHelpOn(Help help, GameMode mode, const CustomMode& custom);

}  // namespace casebook
