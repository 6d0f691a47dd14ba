/*
 * Splits play times for display and keeps, by room and task, which secret pieces are taken. The
 * tables of rooms and tasks set the sizes, and the counts go through Pieces, which brings an entry
 * to its task's size first.
 */
#include "game/framework/collection_records.h"

#include <algorithm>

namespace casebook {
namespace {

int PiecesPerRoom(const std::string& task) {
  const auto* found = std::find_if(SECRET_TASKS.begin(), SECRET_TASKS.end(),
                                   [&](const SecretTask& candidate) { return candidate.name == task; });
  return found == SECRET_TASKS.end() ? 0 : found->pieces;
}

}  // namespace

ClockTime SplitTime(double seconds) {
  constexpr double ROUNDING = 1e-6;  // Sixty frames of a sixtieth must count as a second.
  constexpr double LONGEST = 1e9;
  // The upper bound keeps the cast within an int, and a negative time counts as 0. 3725 seconds
  // give 1, 2 and 5.
  const int whole = static_cast<int>(std::clamp(seconds + ROUNDING, 0.0, LONGEST));
  return {whole / 3600, whole / 60 % 60, whole % 60};
}

std::vector<bool>& SecretRecord::Pieces(const std::string& room, const std::string& task) {
  // A missing entry is created here, untaken, so even counting may add to the record. A task that
  // the table lacks has size 0, which empties its entry.
  std::vector<bool>& pieces = location[room][task];
  pieces.resize(PiecesPerRoom(task));
  return pieces;
}

int SecretRecord::CountTaken(const std::string& task) {
  int taken = 0;
  for (const char* room : SECRET_ROOMS) {
    for (const bool piece : Pieces(room, task)) taken += piece;
  }
  return taken;
}

int SecretRecord::CountAll(const std::string& task) {
  return PiecesPerRoom(task) * static_cast<int>(SECRET_ROOMS.size());
}

std::map<std::string, std::map<std::string, std::vector<bool>>> SecretRecord::Untaken() {
  std::map<std::string, std::map<std::string, std::vector<bool>>> rooms;
  for (const char* room : SECRET_ROOMS) {
    for (const SecretTask& task : SECRET_TASKS) rooms[room][task.name].resize(task.pieces);
  }
  return rooms;
}

}  // namespace casebook
