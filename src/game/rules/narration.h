// The lines that the narration bar shows.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

struct NarrationOptions {
  int count = 1;        // Above 1, the line has the variants "<id>_1" to "<id>_<count>", which are shown in turn.
  bool random = false;  // Or drawn, never the same one twice in a row.
  std::string icon{};   // A picture of "assets/levels/common/character_icon/".
};

class Narration : public Service {
 public:
  using Service::Service;

  // The id gets "_ce" in the bonus chapter and "_sc" in the replay mode. Game modes without narration show nothing.
  void ShowBbt(const std::string& text_id, const NarrationOptions& options = {});
  bool HasLine(const std::string& text_id) const;
  // The line and the sound for an item that is of no use here.
  void WrongApply();

 private:
  int NextVariant(const std::string& text_id, const NarrationOptions& options);
};

}  // namespace casebook
