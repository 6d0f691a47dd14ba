// The form in which a chapter writes down its event order: constant data, which costs nothing to compile.
#pragma once

#include <span>
#include <vector>

#include "game/framework/level.h"

namespace casebook {

struct EventRow {
  const char* event;
  const char* room = "";
  const char* prerequisites[4] = {};
};

inline std::vector<ProgressRow> ToProgressRows(std::span<const EventRow> rows) {
  std::vector<ProgressRow> order;
  for (const EventRow& row : rows) {
    std::vector<std::string> prerequisites;
    for (const char* event : row.prerequisites) {
      if (event) prerequisites.emplace_back(event);
    }
    order.push_back({row.event, row.room});
    if (!prerequisites.empty()) order.back().prerequisites = std::move(prerequisites);
  }
  return order;
}

}  // namespace casebook
