/*
 * Walks a record depth first, so that the lines of an inner record follow straight after its own.
 */
#include "game/framework/table_to_string.h"

namespace casebook {
namespace {

std::string FieldText(const host::Value& field) {
  if (field.AsRecord()) return "record";
  return field.AsText() ? "'" + *field.AsText() + "'" : host::ToJson(field);
}

}  // namespace

std::string TableToString(const host::Value& value, int depth, const std::string& line_end,
                          const std::string& indent_unit) {
  if (!value.AsRecord()) return {};
  // Only the outermost call puts a line end in front, so an empty record gives just that at depth
  // 0.
  std::string text = depth == 0 ? line_end : "";
  for (const auto& [key, field] : *value.AsRecord()) {
    for (int level = 0; level < depth; ++level) text += indent_unit;
    text += key + " = " + FieldText(field) + line_end + TableToString(field, depth + 1, line_end, indent_unit);
  }
  return text;
}

}  // namespace casebook
