// Which events are done or started.
#pragma once

#include <optional>
#include <string>

#include "game/framework/saved_state.h"
#include "game/framework/service.h"

namespace casebook {

// Marking an event only sets its flag: raising it is the event queue's business. An event that the level's event order
// lacks reads as neither done nor started, and is reported as unknown.
class Progress : public Service {
 public:
  using Service::Service;

  void SetEventDone(const std::string& event);
  bool IsEventDone(const std::string& event) const;
  void SetEventStart(const std::string& event);
  bool IsEventStart(const std::string& event) const;

  ProgressRecord& Record(const std::string& event);      // Made when it is missing.
  ProgressRecord* Find(const std::string& event) const;  // Null, and no report, when it is missing.

  // The type of the loaded game level. While it is unset, the saved state's current type stands in.
  std::optional<ProgressType> current;

 private:
  ProgressStore& Store() const;
  ProgressRecord* Read(const std::string& event) const;
};

}  // namespace casebook
