/*
 * Turns the config file into a map of declared keys, and checks texts against those declarations.
 * `ReadConfigKeys` has `ReadKey` build each entry, which tests the file's own value with `Misfit`;
 * `MisfitConfig` puts the values of the launch options through the same test. Both number kinds
 * and the bounds go through `ReadConfigNumber`, so they accept the same spellings.
 */
#include "host/platform_config.h"

#include <charconv>
#include <cmath>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/options.h"
#include "host/xml_file.h"

namespace host {
namespace {

constexpr const char* CONFIG_FILE = "assets/config.xml";

const std::map<std::string, ConfigKey::Kind> KINDS{
    {"text", ConfigKey::Kind::Text},
    {"flag", ConfigKey::Kind::Flag},
    {"number", ConfigKey::Kind::Number},
    {"whole", ConfigKey::Kind::Whole},
};

// "true" and "1" are true, "false" and "0" false.
std::optional<bool> ReadConfigFlag(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

ConfigKey ReadKey(const XmlFile& file, pugi::xml_node node, const std::string& name) {
  ConfigKey key;
  const auto fail = [&](const std::string& what) { throw DataError(file.Where(node), what); };
  const std::string kind = node.attribute("kind").as_string("text");
  const auto found = KINDS.find(kind);
  // `fail` throws, so the end iterator is never dereferenced below.
  if (found == KINDS.end()) fail("\"" + kind + "\" is no kind of configuration value");
  key.kind = found->second;
  // A bound that is not given stays infinite: min="0" alone leaves the range open upwards.
  for (auto [end, bound] : {std::pair{"min", &key.min}, std::pair{"max", &key.max}}) {
    const pugi::xml_attribute attribute = node.attribute(end);
    if (!attribute) continue;
    const std::optional<double> number = ReadConfigNumber(attribute.as_string());
    if (!number) fail(std::string(end) + " is no number");
    *bound = *number;
  }
  // `std::clamp` is undefined for a range whose ends are swapped, so such a key must not get
  // through.
  if (key.min > key.max) fail("its min is above its max");
  key.value = node.text().get();
  // Tests the kind and not the range: "12" under a max of 10 loads, and is clamped when it is read
  // as a number.
  if (const auto misfit = key.Misfit(key.value)) fail(name + " " + *misfit);
  return key;
}

}  // namespace

std::optional<double> ReadConfigNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so "12px" is caught by comparing
  // `end`. It also accepts "inf" and "nan", which `isfinite` turns away.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<std::string> ConfigKey::Misfit(const std::string& text) const {
  if (text.empty()) return std::nullopt;
  switch (kind) {
    case Kind::Text: return std::nullopt;
    case Kind::Flag:
      if (ReadConfigFlag(text)) return std::nullopt;
      return "is true or false, not " + text;
    case Kind::Number:
      if (ReadConfigNumber(text)) return std::nullopt;
      return "is a number, not " + text;
    case Kind::Whole:
      // Compares values and not spelling, so "3.0" and "1e3" are whole while "2.5" is not.
      if (const auto number = ReadConfigNumber(text); number && std::trunc(*number) == *number) return std::nullopt;
      return "is a whole number, not " + text;
  }
  return std::nullopt;
}

std::map<std::string, ConfigKey> ReadConfigKeys(const Assets& assets) {
  std::map<std::string, ConfigKey> keys;
  const std::optional<std::string> path = assets.FindFile(CONFIG_FILE);
  if (!path) return keys;
  const XmlFile file(*path, "config");
  for (const pugi::xml_node node : file.Children(file.Root(), "value")) {
    const std::string name = file.Required(node, "key");
    // The first of two nodes with the same key is kept, but the later one is still read and can
    // still throw.
    keys.emplace(name, ReadKey(file, node, name));
  }
  return keys;
}

std::optional<std::string> MisfitConfig(const Options& options) {
  // Without overrides the asset folders are not even looked at, so nothing can throw here.
  if (options.config.empty()) return std::nullopt;
  const std::map<std::string, ConfigKey> keys = ReadConfigKeys(Assets(options.asset_dirs));
  for (const auto& [name, value] : options.config) {
    const auto key = keys.find(name);
    // With no config file the map is empty, and whichever override comes first by name is reported
    // here.
    if (key == keys.end()) return "the game has no configuration value " + name;
    if (const auto misfit = key->second.Misfit(value)) return name + " " + *misfit;
  }
  return std::nullopt;
}

}  // namespace host
