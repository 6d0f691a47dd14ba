/*
 * Keeps the done and started flags of events in the store of one progress type. Queries and
 * `Record` go through `Read`, which reports an event that is neither stored nor in the level's
 * order, while `Find` looks without a report. Setting a flag makes the record if there is none.
 */
#include "game/rules/progress.h"

#include <algorithm>

#include "game/framework/level.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "host/bridge.h"
#include "host/diagnostics.h"
#include "host/engine.h"

namespace casebook {
namespace {

constexpr int ANALYTICS_FIRST_VISIT = 13;
constexpr int ANALYTICS_ITEM_TAKEN = 16;

}  // namespace

// On devices the event's prefix decides what is sent: "opn" and "get" events are, others are not.
// An event that is done already is sent again.
void Progress::SetEventDone(const std::string& event) {
  if (cmn.port.inDevices()) {
    const std::string verb = GetObjectPrefix(event);
    if (verb == "opn") cmn.engine.bridge.Analytics(ANALYTICS_FIRST_VISIT, GetObjectName(event));
    if (verb == "get") cmn.engine.bridge.Analytics(ANALYTICS_ITEM_TAKEN, GetObjectName(event));
  }
  Record(event).done = true;
}

bool Progress::IsEventDone(const std::string& event) const {
  const ProgressRecord* record = Read(event);
  return record && record->done;
}

void Progress::SetEventStart(const std::string& event) { Record(event).start = true; }

bool Progress::IsEventStart(const std::string& event) const {
  const ProgressRecord* record = Read(event);
  return record && record->start;
}

ProgressRecord& Progress::Record(const std::string& event) {
  ProgressRecord* record = Read(event);
  // `Read` goes first, so an unknown event is reported before its record is made. Once made, the
  // record keeps later reads from reporting it.
  return record ? *record : Store().events[event];
}

ProgressRecord* Progress::Find(const std::string& event) const { return Store().Find(event); }

ProgressStore& Progress::Store() const {
  return cmn.ox_global.progress[current.value_or(cmn.ox_global.currentprogress)];
}

// Null for a missing record, whether or not it was reported, so callers have to check.
ProgressRecord* Progress::Read(const std::string& event) const {
  ProgressRecord* record = Find(event);
  // An event of the level's order is known, even before the level load has made its record.
  if (!record && std::ranges::count(cmn.game.progress_names_room, event, &ProgressRow::event) == 0) {
    cmn.engine.diagnostics.Record(host::Diagnostics::Kind::UnknownEvent, event);
  }
  return record;
}

}  // namespace casebook
