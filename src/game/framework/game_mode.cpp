#include "game/framework/game_mode.h"

namespace casebook {
namespace {

struct HelpRow {
  GameMode hardest;  // The hardest of the three fixed modes that still has the help.
  bool CustomMode::*custom_switch;
};

// In the order of `Help`.
constexpr HelpRow HELPS[] = {
    {GameMode::Advanced, &CustomMode::hint},       {GameMode::Advanced, &CustomMode::skip},
    {GameMode::Advanced, &CustomMode::tasks},      {GameMode::Casual, &CustomMode::tutorial},
    {GameMode::Advanced, &CustomMode::text},       {GameMode::Advanced, &CustomMode::cursor},
    {GameMode::Advanced, &CustomMode::plus_inv},   {GameMode::Hardcore, &CustomMode::sparkle_area},
    {GameMode::Hardcore, &CustomMode::sparkle_ho},
};

}  // namespace

const std::string& NameOf(GameMode mode) {
  static const std::string NAMES[] = {"casual", "advanced", "hardcore", "custom"};
  return NAMES[static_cast<int>(mode)];
}

bool IsHelpOn(Help help, GameMode mode, const CustomMode& custom) {
  const HelpRow& row = HELPS[static_cast<int>(help)];
  return mode == GameMode::Custom ? custom.*row.custom_switch : mode <= row.hardest;
}

}  // namespace casebook
