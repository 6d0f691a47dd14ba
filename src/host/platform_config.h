// What "assets/config.xml" says of the configuration values: each key that the game has, its kind and its value.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace host {

class Assets;
struct Options;

struct ConfigKey {
  enum class Kind { Text, Flag, Number, Whole };

  Kind kind = Kind::Text;
  double min = -std::numeric_limits<double>::infinity();  // Of a number, which is clamped into the range.
  double max = std::numeric_limits<double>::infinity();
  std::string value;  // The file's own, empty when it gives none.

  // Why `text` cannot be the key's value: it is not of the key's kind. Nothing when it can. The empty text, which
  // leaves the key unset, fits every kind.
  std::optional<std::string> Misfit(const std::string& text) const;
};

// A finite number, and nothing after it.
std::optional<double> ReadConfigNumber(const std::string& text);

// Every key of "assets/config.xml", or none without the file. Throws `DataError` when the file is malformed, or gives
// a key a value that does not fit it.
std::map<std::string, ConfigKey> ReadConfigKeys(const Assets& assets);

// The first configuration value of the options that the game cannot take, in words that name its key: a key that the
// game does not have, or a value that does not fit it. Throws `DataError` as `Assets` and `ReadConfigKeys` do.
std::optional<std::string> MisfitConfig(const Options& options);

}  // namespace host
