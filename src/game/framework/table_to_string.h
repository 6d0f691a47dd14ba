// A record as lines of text, for the debug output.
#pragma once

#include <string>

#include "host/value.h"

namespace casebook {

// One "key = value" line for each field, with the fields of an inner record indented below its line. Empty for a value
// that is no record.
std::string TableToString(const host::Value& value, int depth = 0, const std::string& line_end = "\n",
                          const std::string& indent_unit = "\t");

}  // namespace casebook
