// The game as the host runs it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/level.h"
#include "game/framework/saved_state.h"
#include "host/engine.h"

namespace casebook {

class MessageRouter;

// Only the saved state and the message routing outlive a level; everything else is in the hub.
class Game : public host::Logic {
 public:
  Game(host::Engine& engine, LevelTable levels);
  ~Game() override;

  void Start(const std::optional<std::string>& level, const StartParameter& param) override;
  void EndLevel() override;
  bool HasLevel(const std::string& level) const override;

  std::optional<host::Value> SaveState() const override;
  std::optional<std::string> SaveStateAsJson() const override;
  bool LoadState(const host::Value& record) override;
  bool SavesAtExit() const override;

  Hub* hub() const { return hub_.get(); }  // Null while no level runs.
  SavedState& ox_global() { return ox_global_; }
  host::Value StateAsSaved() const;  // Even when it may not be stored.

 private:
  bool IsExpansionDataReady();

  host::Engine& engine_;
  LevelTable levels_;
  SavedState ox_global_;
  std::unique_ptr<Hub> hub_;
  std::unique_ptr<MessageRouter> router_;
};

}  // namespace casebook
