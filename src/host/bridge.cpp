/*
 * Answers questions about the device from configuration values and turns each request into a line
 * of text for the diagnostics. The two calls that change personal settings also write the
 * configuration key that the matching getter reads.
 */
#include "host/bridge.h"

#include <array>
#include <cstddef>

#include "host/diagnostics.h"
#include "host/platform.h"

namespace host {

std::string Bridge::Language() const { return platform_.Config("device.language"); }
std::string Bridge::DeviceModel() const { return platform_.Config("device.model"); }
std::string Bridge::BuildVersion() const { return platform_.Config("device.build"); }
bool Bridge::MayStart() const { return platform_.ConfigFlag("device.may_start", true); }
bool Bridge::IsOnline() const { return platform_.ConfigFlag("device.online", true); }
bool Bridge::HasConsent() const { return platform_.ConfigFlag("device.consent"); }
std::string Bridge::PersonalData() const { return platform_.Config("device.personal_data"); }

void Bridge::SetConsent(bool accepted) {
  platform_.SetConfig("device.consent", accepted ? "true" : "false");
  Request(accepted ? "consent 1" : "consent 0");
}

void Bridge::DeletePersonalData() {
  platform_.SetConfig("device.personal_data", "");
  Request("delete personal data");
}

// An empty argument is dropped together with its space, so an empty `first` with "yes" as `second`
// reads the same as "yes" alone as `first`.
void Bridge::Analytics(int event, const std::string& first, const std::string& second) {
  std::string request = "analytics " + std::to_string(event);
  if (!first.empty()) request += " " + first;
  if (!second.empty()) request += " " + second;
  Request(request);
}

void Bridge::OpenPage(Page page) {
  // The names follow the order of `Page`: `Support` has the value 2 and gives "page support". A
  // page without a name here makes `at` throw.
  static constexpr std::array NAMES{"rating", "feedback", "support", "terms", "policy", "more games"};
  Request(std::string("page ") + NAMES.at(static_cast<std::size_t>(page)));
}

void Bridge::ShowPerformanceWarning() { Request("performance warning"); }
void Bridge::KeepAwake(bool awake) { Request(awake ? "keep awake on" : "keep awake off"); }
void Bridge::SetDragMode(bool on) { Request(on ? "drag mode on" : "drag mode off"); }

void Bridge::Exit() {
  // The call returns as usual, and nothing in this class lowers the flag again.
  exit_requested_ = true;
  Request("exit");
}

void Bridge::Request(const std::string& request) { diagnostics_.Record(Diagnostics::Kind::Bridge, request); }

}  // namespace host
