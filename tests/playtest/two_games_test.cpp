// Two games on one data folder, as two real processes: the second one stands back, and no kill costs a save.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "game/framework/saved_state.h"
#include "host/data_folder.h"
#include "host/diagnostics.h"
#include "host/files.h"
#include "host/options.h"
#include "host/value.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

const std::string WALKTHROUGH = "tests/walkthroughs/level1.play";

// A playtest process. Without a script it answers commands, one line for one line.
class Game {
 public:
  // The errors go to a file beside the folder, not in it, numbered anew for each game: two games
  // on /tmp/x/data write /tmp/x/data.errors-0 and /tmp/x/data.errors-1. Wiping or listing the
  // folder leaves them out.
  explicit Game(const std::string& folder, const std::string& script = "-")
      : errors_(folder + ".errors-" + std::to_string(count_++)) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    process_ = fork();
    if (process_ == 0) {
      dup2(input[0], STDIN_FILENO);
      // Nobody reads the output of a scripted game, and a pipe left unread would fill up and block
      // it.
      dup2(script == "-" ? output[1] : open("/dev/null", O_WRONLY), STDOUT_FILENO);
      dup2(open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      execl(CASEBOOK_PLAYTEST, "playtest", "--data-dir", folder.c_str(), script.c_str(), nullptr);
      // Reached only when execl fails. _exit skips the exit handlers and stream buffers that the
      // fork copied from the test.
      _exit(127);
    }
    close(input[0]);
    // If the test kept this end open, Ask would never see the stream end after the game has gone,
    // and would block.
    close(output[1]);
    commands_ = input[1];
    answers_ = fdopen(output[0], "r");
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  // The kill comes first, as a game that still waits for commands would keep Wait from returning.
  ~Game() {
    Kill();
    Wait();
    close(commands_);
    std::fclose(answers_);
    fs::remove(errors_);
  }

  // Empty when the game has ended.
  std::string Ask(const std::string& command) const {
    const std::string line = command + "\n";
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
    std::array<char, 4096> answer{};
    return std::fgets(answer.data(), answer.size(), answers_) ? answer.data() : "";
  }
  void Kill() const { kill(process_, SIGKILL); }
  // The exit status, or nothing when a signal ended it.
  std::optional<int> Wait() {
    // A child can be reaped only once, so its status is kept: the destructor waits again after a
    // test has done so.
    if (!status_) waitpid(process_, &status_.emplace(), 0);
    return WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
  }
  std::string Errors() const { return host::ReadFile(errors_).value_or(""); }

 private:
  inline static int count_ = 0;
  std::string errors_;
  int commands_ = -1;
  std::FILE* answers_ = nullptr;
  pid_t process_ = -1;
  std::optional<int> status_;
};

class TwoGamesTest : public testing::Test {
 protected:
  TwoGamesTest() : root_(fs::temp_directory_path() / "casebook-test-XXXXXX") {
    // mkdtemp writes the chosen name over the XXXXXX in root_ itself, so folder can be built only
    // afterwards.
    EXPECT_TRUE(mkdtemp(root_.data()));
    folder = root_ + "/data";
  }
  ~TwoGamesTest() override { fs::remove_all(root_); }

  // What the game reads of the folder: nothing unreadable, and every profile a state that it takes. A killed writer's
  // temporary file is not among it.
  std::vector<std::string> Unreadable() const {
    host::Diagnostics diagnostics;
    std::vector<std::string> reports;
    diagnostics.Listen([&](const host::Diagnostics::Entry& entry) { reports.push_back(entry.text); });
    host::Options options;
    options.data_dir = folder;
    host::DataFolder data(options, diagnostics);
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
      const std::string name = file.path().filename();
      // The whole name must match: profile-3.json is read, profile-3.json.tmp is passed over.
      if (!std::regex_match(name, std::regex(R"((profiles|settings|profile-\d+)\.json)"))) continue;
      const std::optional<host::Value> content = data.Read(name);
      // A file that gives no content adds nothing here; whatever is reported of it comes through
      // the listener above.
      if (content && name.starts_with("profile-") && !casebook::SavedState::Load(*content)) {
        reports.push_back(name + " holds no state");
      }
    }
    return reports;
  }

  std::string folder;

 private:
  std::string root_;
};

TEST_F(TwoGamesTest, ASecondGameOnAFolderInUseSaysSoInOneLineAndEnds) {
  Game first(folder);
  // The answer shows that the first game is up before the second starts; otherwise either could be
  // the first.
  ASSERT_THAT(first.Ask("where"), HasSubstr(R"("ok":true)"));
  Game second(folder);
  EXPECT_EQ(second.Ask("where"), "");
  EXPECT_EQ(second.Wait(), EXIT_FAILURE);
  EXPECT_EQ(second.Errors(), "another game is using the data folder " + folder + "\n");

  first.Kill();
  // The kill returns before the process is gone. Only after this wait is it certain to have let go
  // of the folder.
  first.Wait();
  Game third(folder);
  EXPECT_THAT(third.Ask("where"), HasSubstr(R"("ok":true)")) << "a killed game leaves no lock: " << third.Errors();
}

// The kills fall all across the chapter, whose every room switch saves.
TEST_F(TwoGamesTest, GamesStartedAndKilledTogetherNeverLeaveAProfileThatCannotBeRead) {
  constexpr int ROUNDS = 20;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Game(folder, WALKTHROUGH).Wait(), EXIT_SUCCESS);
  const auto whole_chapter = std::chrono::steady_clock::now() - start;

  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE(round);
    fs::remove_all(folder);
    {
      Game one(folder, WALKTHROUGH);
      Game other(folder, WALKTHROUGH);
      // The kills are spread evenly: if the chapter takes 10 s, round 0 kills after 0.5 s, round 1
      // after 1 s and round 19 after the full 10 s.
      std::this_thread::sleep_for(whole_chapter * (round + 1) / ROUNDS);
      one.Kill();
      other.Kill();
      one.Wait();
      other.Wait();
    }
    // An early kill may strike before there is a folder, and listing a missing one would throw.
    if (fs::exists(folder)) {
      EXPECT_THAT(Unreadable(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace playtest
