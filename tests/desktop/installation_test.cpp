/*
 * Points the environment at a temporary home and checks which folder DocumentsDir() answers with.
 * The fixture clears the variables first and puts them back afterwards, so the desktop that runs
 * the tests has no say. The test adds one source after another without removing the earlier ones,
 * so each step also shows which source wins.
 */
#include "desktop/installation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A home of its own, and the variables that name folders as they were before.
class DocumentsDirTest : public testing::Test {
 protected:
  DocumentsDirTest() : home(fs::temp_directory_path() / "casebook-home-XXXXXX") {
    EXPECT_TRUE(mkdtemp(home.data()));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
      const char* value = std::getenv(name);
      // An empty optional marks a variable that was not set, so that the destructor unsets it
      // again.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    setenv("HOME", home.c_str(), true);
  }
  ~DocumentsDirTest() override {
    for (const auto& [name, value] : saved_)
      value ? setenv(name.c_str(), value->c_str(), true) : unsetenv(name.c_str());
    fs::remove_all(home);
  }

  void WriteUserDirs(const fs::path& config, const std::string& lines) {
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << lines;
  }

  std::string home;

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(DocumentsDirTest, IsTheDesktopsOwnElseDocumentsInTheHome) {
  EXPECT_EQ(DocumentsDir(), home + "/Documents");

  // The commented-out entry and the desktop's entry are passed over, and the escaped quotes lose
  // their backslashes.
  WriteUserDirs(home + "/.config",
                "# XDG_DOCUMENTS_DIR=\"$HOME/no\"\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n"
                "XDG_DOCUMENTS_DIR=\"$HOME/Mes \\\"documents\\\"\"\n");
  EXPECT_EQ(DocumentsDir(), home + "/Mes \"documents\"");

  WriteUserDirs(home + "/elsewhere", "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n");
  setenv("XDG_CONFIG_HOME", (home + "/elsewhere").c_str(), true);
  EXPECT_EQ(DocumentsDir(), "/srv/papers");

  setenv("XDG_DOCUMENTS_DIR", "$HOME/Dokumente", true);
  EXPECT_EQ(DocumentsDir(), home + "/Dokumente");
  // A relative path is not accepted: the answer falls back to the file under XDG_CONFIG_HOME.
  setenv("XDG_DOCUMENTS_DIR", "relative", true);
  EXPECT_EQ(DocumentsDir(), "/srv/papers");
}

}  // namespace
}  // namespace desktop
