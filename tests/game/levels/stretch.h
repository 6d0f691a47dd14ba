// A stretch of a chapter's walkthrough, to play in a test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/options.h"

namespace casebook {

// By its name in the chapter's folder, as the edition plays it: the standard one leaves out the lines for the
// collector's edition.
inline std::string Stretch(const std::string& chapter, const std::string& name,
                           host::Edition edition = host::Edition::Collectors) {
  const std::string folder = std::filesystem::absolute("tests/walkthroughs/" + chapter).string() + "/";
  if (edition != host::Edition::Standard) return "include " + folder + name + ".play";
  std::ifstream file(folder + name + ".play");
  EXPECT_TRUE(file) << name;
  std::string script;
  for (std::string line; std::getline(file, line);) {
    if (line.find("# collectors") != std::string::npos) continue;
    if (line.starts_with("include ")) line = "include " + folder + line.substr(8);
    script += line + "\n";
  }
  return script;
}

}  // namespace casebook
