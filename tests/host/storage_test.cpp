// Profiles and settings on disk: what is stored comes back, and what is damaged is never lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/profiles.h"
#include "host/settings.h"
#include "host/value.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Loaded = Profiles::Loaded;
using Status = CurrentProfile::Status;

const std::map<std::string, std::string> BAD_FILES{
    {"empty", ""},
    {"cut short", R"({"format":1,"content":{"profiles":[{"name":"A)"},
    {"garbage", std::string("\x89PNG\0\xff\xfe", 7)},
    {"absurdly deep", R"({"format":1,"content":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
    {"no record", "[1, 2]"},
    {"no content", R"({"format":1})"},
    {"wrong types", R"({"format":1,"content":{"profiles":7,"note":7,"volumes":[0,0,0,0],"gamma":"dark"}})"},
    {"newer format", R"({"format":2,"content":{"profiles":[],"note":"new","gamma":1.25}})"},
};

// Its whole state is one text.
struct NoteKeeper final : Logic {
  std::string note;

  void Start(const std::optional<std::string>&, const std::optional<std::string>&) override {}
  void EndLevel() override {}
  bool HasLevel(const std::string&) const override { return true; }
  bool SavesAtExit() const override { return false; }
  std::optional<Value> SaveState() const override { return Value::Record{{"note", note}}; }
  bool LoadState(const Value& record) override {
    const Value* stored = record.Find("note");
    if (!stored || !stored->AsText()) return false;
    note = *stored->AsText();
    return true;
  }
};

// While it lives, a write stops after so many bytes, as on a full disk.
class DiskLimit {
 public:
  explicit DiskLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  void (*old_handler_)(int);
  rlimit old_{};
};

class StorageTest : public testing::Test {
 protected:
  StorageTest() : root(fs::temp_directory_path() / "casebook-test-XXXXXX") {
    EXPECT_TRUE(mkdtemp(root.data()));
    options.asset_dirs = {"assets"};
    options.data_dir = root + "/data";
    Relaunch();
  }
  ~StorageTest() override { fs::remove_all(root); }

  void Relaunch() {
    game.note.clear();
    reports.clear();
    engine = std::make_unique<Engine>(options);
    engine->diagnostics.Listen([this](const Diagnostics::Entry& entry) { reports.push_back(entry.text); });
    engine->Launch(game);
  }

  void StartAfresh() {
    fs::remove_all(options.data_dir);
    Relaunch();
  }

  void Create(const std::string& name, const std::string& note) {
    ASSERT_TRUE(profiles().Add(name));
    profiles().Select(name);
    game.note = note;
    ASSERT_TRUE(profiles().Save());
  }

  std::string NoteOf(const std::string& name) {
    profiles().Select(name);
    return profiles().Load() == Loaded::State ? game.note : "(none)";
  }

  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories(options.data_dir);
    std::ofstream(options.data_dir + "/" + name, std::ios::binary) << bytes;
  }

  // Every file below the test's root, by its path from the data folder.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file()) files[entry.path().lexically_relative(options.data_dir)] = *ReadFile(entry.path());
    }
    return files;
  }

  bool Holds(const std::string& name, const std::string& bytes) const {
    return ReadFile(options.data_dir + "/" + name) == bytes;
  }

  Profiles& profiles() { return engine->profiles; }

  std::string root;
  Options options;
  NoteKeeper game;
  std::vector<std::string> reports;
  std::unique_ptr<Engine> engine;
};

TEST_F(StorageTest, ProfilesKeepTheirOrderStatesAndSelection) {
  EXPECT_EQ(profiles().Current().status, Status::NoProfile);
  EXPECT_EQ(profiles().Load(), Loaded::Failed);
  profiles().Save();
  EXPECT_THAT(Files(), IsEmpty());

  Create("Zoe", "pier");
  Create("Ann", "shack");
  EXPECT_FALSE(profiles().Add("Ann"));
  EXPECT_FALSE(profiles().Add(""));
  EXPECT_FALSE(profiles().Add("\xff"));
  EXPECT_TRUE(profiles().Add("Bob"));
  profiles().Select("");
  profiles().Select("Nobody");

  Relaunch();
  EXPECT_THAT(profiles().List(), ElementsAre("Zoe", "Ann", "Bob"));
  EXPECT_EQ(profiles().Current().name, "Ann");
  EXPECT_EQ(NoteOf("Zoe"), "pier");
  EXPECT_EQ(NoteOf("Ann"), "shack");
  profiles().Select("Bob");
  EXPECT_EQ(profiles().Load(), Loaded::Nothing);
}

TEST_F(StorageTest, ADeletedProfileLeavesNothingToItsNamesake) {
  Create("Zoe", "pier");
  Create("Ann", "shack");
  EXPECT_TRUE(profiles().Delete("Ann"));
  EXPECT_FALSE(profiles().Delete("Ann"));
  EXPECT_EQ(profiles().Current().name, "Zoe");
  profiles().Add("Ann");
  EXPECT_EQ(NoteOf("Ann"), "(none)");
  EXPECT_EQ(NoteOf("Zoe"), "pier");
}

TEST_F(StorageTest, ANameIsNeverPartOfAPath) {
  const std::vector<std::string> names{"../x", "a/b", "Алёна", "/", "profiles.json", "\"\\\n"};
  for (const std::string& name : names) Create(name, "of " + name);
  Relaunch();
  EXPECT_EQ(profiles().List(), names);
  for (const std::string& name : names) EXPECT_EQ(NoteOf(name), "of " + name);
  for (const auto& [path, bytes] : Files()) EXPECT_THAT(path, testing::MatchesRegex("profile(s|-[1-6])\\.json"));
}

TEST_F(StorageTest, AnUnreadableProfileIsReportedAndPutAside) {
  for (const auto& [kind, bytes] : BAD_FILES) {
    SCOPED_TRACE(kind);
    StartAfresh();
    Create("Ann", "pier");
    Put("profile-1.json", bytes);
    Relaunch();
    game.note = "fresh";
    EXPECT_EQ(profiles().Load(), Loaded::Failed);
    EXPECT_EQ(game.note, "fresh");
    EXPECT_THAT(reports, Contains(HasSubstr("profile-1.json is unreadable")));
    EXPECT_TRUE(Holds("profile-1.json", bytes));

    EXPECT_TRUE(profiles().Save());
    EXPECT_TRUE(Holds("profile-1.json.unreadable-1", bytes));
    EXPECT_EQ(NoteOf("Ann"), "fresh");
  }
}

TEST_F(StorageTest, EvenASaveWithoutALoadPutsEachDamagedFileAside) {
  Create("Ann", "pier");
  for (const char* damage : {"first", "second"}) {
    Put("profile-1.json", damage);
    Relaunch();
    profiles().Save();
  }
  EXPECT_TRUE(Holds("profile-1.json.unreadable-1", "first"));
  EXPECT_TRUE(Holds("profile-1.json.unreadable-2", "second"));
}

TEST_F(StorageTest, ADamagedListStartsAnewWithoutTouchingTheOldProfiles) {
  auto lists = BAD_FILES;
  lists["one file for two"] =
      R"({"format":1,"content":{"profiles":[{"name":"A","number":1},{"name":"B","number":1}]}})";
  for (const auto& [kind, bytes] : lists) {
    SCOPED_TRACE(kind);
    StartAfresh();
    Create("Ann", "pier");
    const std::string old_profile = Files()["profile-1.json"];
    Put("profiles.json", bytes);
    Relaunch();
    EXPECT_EQ(profiles().Current().status, Status::DamagedList);
    EXPECT_THAT(profiles().List(), IsEmpty());
    EXPECT_THAT(reports, Contains(HasSubstr("profiles.json is unreadable")));
    profiles().Select("Ann");
    profiles().Save();
    EXPECT_TRUE(Holds("profiles.json", bytes));

    Create("Ann", "anew");
    Relaunch();
    EXPECT_EQ(NoteOf("Ann"), "anew");
    EXPECT_TRUE(Holds("profiles.json.unreadable-1", bytes));
    EXPECT_TRUE(Holds("profile-1.json", old_profile));
  }
}

TEST_F(StorageTest, AWriteThatFailsMidwayIsReportedAndChangesNothing) {
  Create("Ann", "pier");
  engine->settings.Save();
  const auto before = Files();
  game.note = "shack";
  std::vector<bool> results;
  {
    const DiskLimit limit(20);
    results = {profiles().Save(), profiles().Add("Bob"), profiles().Delete("Ann"), engine->settings.Save()};
  }
  EXPECT_THAT(results, testing::Each(false));
  EXPECT_THAT(reports, Contains(HasSubstr("cannot write")).Times(4));
  EXPECT_THAT(profiles().List(), ElementsAre("Ann"));
  EXPECT_EQ(Files(), before);
}

TEST_F(StorageTest, AStateThatCannotBeWrittenStaysItsOwnProfilesUntilItCan) {
  for (const char* name : {"Ann", "Bob", "Cy"}) Create(name, "old");
  {
    const DiskLimit limit(20);
    for (const std::string name : {"Ann", "Bob", "Cy"}) {
      profiles().Select(name);
      game.note = name + " unsaved";
      profiles().Save();
    }
  }
  EXPECT_EQ(NoteOf("Ann"), "Ann unsaved");
  EXPECT_EQ(NoteOf("Bob"), "Bob unsaved");
  game.note = "newer";
  ASSERT_TRUE(profiles().Save());
  ASSERT_TRUE(profiles().Delete("Cy") && profiles().Add("Dee"));
  EXPECT_EQ(NoteOf("Dee"), "(none)") << "it has the deleted profile's file, but not its state";

  engine->Exit();
  Relaunch();
  EXPECT_EQ(NoteOf("Ann"), "Ann unsaved");
  EXPECT_EQ(NoteOf("Bob"), "newer");
}

TEST_F(StorageTest, SettingsComeBackWithinTheirRanges) {
  engine->settings.volumes = {0.25, 7, -1, 0};
  engine->settings.gamma = 0;
  engine->settings.widescreen = false;
  ASSERT_TRUE(engine->settings.Save());
  Relaunch();
  EXPECT_THAT(engine->settings.volumes, ElementsAre(0.25, 1, 0, 0));
  EXPECT_EQ(engine->settings.gamma, MIN_GAMMA);
  EXPECT_FALSE(engine->settings.widescreen);
}

TEST_F(StorageTest, UnreadableSettingsFallBackToTheDefaultsAndAreKept) {
  for (const auto& [kind, bytes] : BAD_FILES) {
    SCOPED_TRACE(kind);
    StartAfresh();
    Put("settings.json", bytes);
    Relaunch();
    EXPECT_THAT(reports, Contains(HasSubstr("settings.json is unreadable")));
    EXPECT_EQ(engine->settings.volumes, SettingValues().volumes);
    EXPECT_EQ(engine->settings.gamma, 1);
    EXPECT_TRUE(engine->settings.Save());
    EXPECT_TRUE(Holds("settings.json.unreadable-1", bytes));
  }
}

TEST_F(StorageTest, CopyingToTheDocumentsSparesThePlayersOwnFile) {
  const std::string picture = "assets/interface/resources/frames/panel";
  fs::create_directories(options.data_dir + "/documents");
  Put("documents/panel.svg", "mine");
  EXPECT_TRUE(engine->platform.CopyToDocuments(picture));
  EXPECT_TRUE(engine->platform.CopyToDocuments(picture));
  EXPECT_THAT(Files(), ElementsAre(Pair("documents/panel (2).svg", *ReadFile(picture + ".svg")),
                                   Pair("documents/panel.svg", "mine")));

  EXPECT_FALSE(engine->platform.CopyToDocuments("assets/nothing"));
  engine->platform.SetConfig("documents.dir", options.data_dir + "/documents/panel.svg/below");
  EXPECT_FALSE(engine->platform.CopyToDocuments(picture));
  EXPECT_THAT(reports, Contains(HasSubstr("cannot copy")).Times(2));
}

}  // namespace
}  // namespace host
