// The levelled debug log.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

enum class LogLevel { Unknown, Info, Message, Warning, Error };

class Log : public Service {
 public:
  using Service::Service;

  // Written only by a cheat build that runs in the editor, and never at the level `Info`.
  void LogTrace(const std::string& text) const { LogTrace(LogLevel::Unknown, text); }
  void LogTrace(LogLevel level, const std::string& text) const;

  void Debug(const std::string& line) const;  // Written by every build.
};

}  // namespace casebook
