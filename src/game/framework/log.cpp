/*
 * Filters levelled messages and passes the rest, prefixed, to the engine's diagnostics.
 */
#include "game/framework/log.h"

#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {

void Log::LogTrace(LogLevel level, const std::string& text) const {
  // Indexed by the value of LogLevel, so the order must match the enum: Unknown, 0, gives "[trace]
  // ".
  static const std::string PREFIXES[] = {"[trace] ", "[info] ", "[message] ", "[warning] ", "[error] "};
  const host::Platform& platform = cmn.engine.platform;
  if (platform.IsCheatBuild() && platform.IsEditor() && level != LogLevel::Info) {
    Debug(PREFIXES[static_cast<int>(level)] + text);
  }
}

void Log::Debug(const std::string& line) const { cmn.engine.diagnostics.Debug(line); }

}  // namespace casebook
