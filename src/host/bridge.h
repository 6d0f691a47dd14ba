// The bridge to the services of phones and tablets. Requests are only recorded, and the answers are configuration
// values: nothing here touches the network.
#pragma once

#include <string>

namespace host {

class Diagnostics;
class Platform;

class Bridge {
 public:
  Bridge(Platform& platform, Diagnostics& diagnostics) : platform_(platform), diagnostics_(diagnostics) {}

  std::string Language() const;      // "device.language"
  std::string DeviceModel() const;   // "device.model"
  std::string BuildVersion() const;  // "device.build"
  bool MayStart() const;             // "device.may_start"
  bool IsOnline() const;             // "device.online"
  bool HasConsent() const;           // "device.consent"
  std::string PersonalData() const;  // "device.personal_data"

  void SetConsent(bool accepted);
  void DeletePersonalData();

  // Recorded as "analytics 15 mg_safe yes".
  void Analytics(int event, const std::string& first = {}, const std::string& second = {});

  enum class Page { Rating, Feedback, Support, Terms, Policy, MoreGames };
  void OpenPage(Page page);  // Recorded as "page rating".

  void ShowPerformanceWarning();
  void KeepAwake(bool awake);
  void SetDragMode(bool on);
  void Exit();
  bool ExitRequested() const { return exit_requested_; }

 private:
  void Request(const std::string& request);

  Platform& platform_;
  Diagnostics& diagnostics_;
  bool exit_requested_ = false;
};

}  // namespace host
