// Profiles and settings on disk: what is stored comes back, and what is damaged is never lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "host/data_folder.h"
#include "host/diagnostics.h"
#include "host/disk_limit.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/folder_lock.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/profiles.h"
#include "host/read_only_folder.h"
#include "host/settings.h"
#include "host/value.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Loaded = Profiles::Loaded;
using Status = CurrentProfile::Status;

// Each entry is the whole content of a file, under the name that a failing loop prints. The tests
// put it in place of a profile, the list or the settings, so it must be unreadable as all three:
// "wrong types" spoils `profiles`, `note` and `gamma` at once, and "newer format" is ruled out by
// its format number. "garbage" gives its length, 7, because a plain literal would end at the zero
// byte.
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
  // The field is checked before `note` is touched, so a record that is refused leaves the running
  // state as it was. `SaveState` writes the same field.
  bool LoadState(const Value& record) override {
    const Value* stored = record.Find("note");
    if (!stored || !stored->AsText()) return false;
    note = *stored->AsText();
    return true;
  }
};

// The ways in which a write can fail.
const std::map<std::string, std::function<std::shared_ptr<void>(const std::string& folder)>> FAILURES{
    {"a full disk", [](const std::string&) { return std::make_shared<DiskLimit>(20); }},
    {"a read-only folder", [](const std::string& folder) { return std::make_shared<ReadOnlyFolder>(folder); }},
};

// Differs from EXIT_SUCCESS and EXIT_FAILURE, so that the parent can tell a skipped body from one
// that passed or failed.
constexpr int SKIPPED = 77;

// From this point on in this process, the system call `number` fails with `error`; with a `flag`, only when its
// fifth argument, which is where renameat2 takes its flags, holds that flag.
bool Fail(long number, int error, std::uint32_t flag = 0) {
  // The filter reads 32-bit words, but each argument takes 64 bits. The fifth starts 4 * 8 = 32
  // bytes into `args`, and its low half, in which the flag is looked for, comes first on a
  // little-endian machine and 4 bytes later on a big-endian one.
  constexpr std::uint32_t FIFTH = offsetof(seccomp_data, args) + 4 * sizeof(std::uint64_t);
  constexpr std::uint32_t LOW_HALF = std::endian::native == std::endian::little ? FIFTH : FIFTH + 4;
  // A jump counts the instructions to skip after itself. When the call is another one, the program
  // must land on the final ALLOW: without a flag that means skipping one instruction, the ERRNO,
  // and with a flag three, the load and the test of the argument and the ERRNO. Whoever adds an
  // instruction in between has to raise these counts.
  std::vector<sock_filter> filter{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0,
               static_cast<std::uint8_t>(flag ? 3 : 1)),
  };
  if (flag) {
    filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, LOW_HALF));
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flag, 0, 1));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)));
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // Without privileges the kernel takes a filter only after the process has given up gaining new
  // ones, so the order matters. A filter cannot be taken off again, which is why the tests call
  // this inside `InAChild`. The result is false where the kernel refuses either step.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs `body` in a process of its own, whose failures are the test's. The body may skip the test by returning false.
void InAChild(const std::function<bool()>& body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool ran = body();
    // `_exit` leaves without running destructors or exit handlers. The child shares the test's
    // folder with its parent, and the fixture's destructor would delete it under the parent.
    _exit(!ran ? SKIPPED : testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == SKIPPED) GTEST_SKIP() << "no seccomp here";
  EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the child's failures are above";
}

// Each test plays on a new folder, with the engine's data in `data` below it. `Relaunch` stands
// for starting the game again: the files stay, while the note and the reports are cleared.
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
    engine.reset();  // Or the folder would still be in use.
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

  // Has side effects: the profile stays selected, and a successful load overwrites `game.note`.
  // "(none)" stands for a failed load as well as for a profile without a state.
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
      // A file in the data folder appears by its plain name, such as `profiles.json`; one beside
      // that folder would begin with `../`. The map is sorted by path, on which the tests with
      // `ElementsAre` rely.
      if (entry.is_regular_file()) files[entry.path().lexically_relative(options.data_dir)] = *ReadFile(entry.path());
    }
    return files;
  }

  bool Holds(const std::string& name, const std::string& bytes) const {
    // A missing file gives an empty optional, which equals no string, not even the empty one.
    return ReadFile(options.data_dir + "/" + name) == bytes;
  }

  // Asked for anew each time, since `Relaunch` destroys the engine and with it whatever a kept
  // reference would point to.
  Profiles& profiles() { return engine->profiles; }

  std::string root;
  Options options;
  NoteKeeper game;
  std::vector<std::string> reports;
  // Declared last and so destroyed first of the members: its listener and the launched game refer
  // to those above.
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
  // Neither an empty nor an unknown name moves the selection, and adding Bob did not either: Ann
  // is still current after the relaunch.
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
  // Files are named by number: six names make `profile-1.json` to `profile-6.json` beside the
  // list, so even a player called "profiles.json" collides with nothing.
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

    // The load has left the damaged file in place. It is the save that moves it aside, under a
    // number, before the new state takes its name.
    EXPECT_TRUE(profiles().Save());
    EXPECT_TRUE(Holds("profile-1.json.unreadable-1", bytes));
    EXPECT_EQ(NoteOf("Ann"), "fresh");
  }
}

TEST_F(StorageTest, AListedProfileWhoseFileIsMissingIsToldAndStaysListed) {
  Create("Ann", "pier");
  Create("Bob", "shack");
  fs::remove(options.data_dir + "/profile-1.json");
  const auto before = Files();
  Relaunch();
  EXPECT_THAT(profiles().List(), ElementsAre("Ann", "Bob"));
  EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr(options.data_dir + "/profiles.json"), HasSubstr("\"Ann\""),
                                         HasSubstr("profile-1.json is missing"))));
  EXPECT_EQ(Files(), before) << "the list is as it was";
  EXPECT_EQ(NoteOf("Bob"), "shack");
  EXPECT_EQ(NoteOf("Ann"), "(none)");
}

TEST_F(StorageTest, EvenASaveWithoutALoadPutsEachDamagedFileAside) {
  Create("Ann", "pier");
  // The first save moves "first" to `unreadable-1` and writes a good file; that one is then
  // overwritten by "second", which must get the next number instead of replacing the first.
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
  // Good JSON in the right shape, but two profiles share number 1 and would write over each
  // other's file.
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
    // Ann is no longer listed, so she cannot be selected, and the save must leave the damaged list
    // alone. Creating a profile below is what puts it aside.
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

TEST_F(StorageTest, AWriteThatFailsIsReportedAndChangesNothing) {
  for (const auto& [kind, failure] : FAILURES) {
    SCOPED_TRACE(kind);
    StartAfresh();
    Create("Ann", "pier");
    engine->settings.Save();
    const auto before = Files();
    game.note = "shack";
    std::vector<bool> results;
    {
      // The pointer remembers how to destroy what it was made with, though its type is `void`, so
      // the failure lasts until the closing brace, and the files are compared after it.
      const auto failing = failure(options.data_dir);
      results = {profiles().Save(), profiles().Add("Bob"), profiles().Delete("Ann"), engine->settings.Save()};
    }
    EXPECT_THAT(results, testing::Each(false));
    EXPECT_THAT(reports, Contains(HasSubstr("cannot write")).Times(4));
    EXPECT_THAT(profiles().List(), ElementsAre("Ann"));
    EXPECT_EQ(Files(), before) << "no temporary file is left";
  }
}

TEST_F(StorageTest, AFailedSaveIsNewsUntilTakenAndAgainOnlyAfterASaveHasSucceeded) {
  Create("Ann", "pier");
  const auto save = [this](bool succeeds) {
    std::optional<ReadOnlyFolder> read_only;
    if (!succeeds) read_only.emplace(options.data_dir);
    EXPECT_EQ(profiles().Save(), succeeds);
  };
  std::vector<bool> news;
  // The answers follow from the saves between them: none, false; two failures, a single true;
  // nothing new, false; a third failure with no success before it, false; a success and a failure,
  // true; a failure between two successes, true, as a success does not take back news that is
  // still untold.
  const auto take = [&] { news.push_back(profiles().TakeUntoldFailure()); };
  take();
  save(false);
  save(false);
  take();
  take();
  save(false);
  take();
  save(true);
  save(false);
  take();
  save(true);
  save(false);
  save(true);  // The player has still to hear of the failure before it.
  take();
  EXPECT_THAT(news, ElementsAre(false, true, false, false, true, true));
}

// Where every fsync fails, as it does on a failing disk. A file's own flush is fdatasync.
TEST_F(StorageTest, AFolderThatCannotBeFlushedAfterTheRenameIsReported) {
  InAChild([&] {
    if (!Fail(__NR_fsync, EIO)) return false;
    DataFolder folder(options, engine->diagnostics);
    // The rename has already happened when the folder's flush fails, so the result is false while
    // the new content is in place.
    EXPECT_FALSE(folder.Write("settings.json", Value("new")));
    EXPECT_THAT(reports, Contains(HasSubstr("cannot flush " + options.data_dir)));
    EXPECT_THAT(ReadFile(options.data_dir + "/settings.json").value_or(""), HasSubstr("new")) << "it is in place";
    return true;
  });
}

// A file whose data cannot be flushed may be lost to a power cut: it must not take the place of the old one.
TEST_F(StorageTest, AFileThatCannotBeFlushedIsAFailedWrite) {
  Create("Ann", "pier");
  const auto before = Files();
  InAChild([&] {
    if (!Fail(__NR_fdatasync, EIO)) return false;
    game.note = "shack";
    EXPECT_FALSE(profiles().Save());
    EXPECT_NE(WriteWhole(options.data_dir + "/picture.png", "png", true), std::error_code());
    EXPECT_THAT(reports, Contains(HasSubstr("cannot write")));
    EXPECT_EQ(Files(), before) << "the old file is kept, and no temporary is left";
    return true;
  });
}

// Some file systems cannot exchange two names, and old kernels do not know how: the new file is then renamed over the
// old one, at every save.
TEST_F(StorageTest, WhereNamesCannotBeExchangedAFileIsRenamedIntoPlace) {
  for (const int error : {EINVAL, ENOSYS}) {
    SCOPED_TRACE(error);
    StartAfresh();
    Put("picture.png", "old");
    InAChild([&] {
      // Calls without the exchange flag still pass, so the plain rename has a way to succeed.
      if (!Fail(__NR_renameat2, error, RENAME_EXCHANGE)) return false;
      Create("Ann", "pier");  // Which writes the list three times.
      for (const char* note : {"shack", "hall"}) {
        game.note = note;
        EXPECT_TRUE(profiles().Save());
      }
      for (const char* bytes : {"new", "newer"}) {
        EXPECT_EQ(WriteWhole(options.data_dir + "/picture.png", bytes, true), std::error_code());
      }
      EXPECT_THAT(Files(), ElementsAre(Pair("picture.png", "newer"), Pair("profile-1.json", HasSubstr("\"hall\"")),
                                       Pair("profiles.json", HasSubstr("\"Ann\""))))
          << "no temporary is left";
      EXPECT_THAT(reports, IsEmpty());
      return true;
    });
  }
}

// Two writers that do not wait for each other, as two games that no lock keeps apart.
TEST_F(StorageTest, TwoProcessesWritingOneDocumentNeverLeaveItHalfWritten) {
  constexpr int WRITES = 200;
  constexpr std::size_t LENGTH = 50'000;
  options.flush_saves = false;
  std::vector<pid_t> writers;
  for (const char letter : {'a', 'b'}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Diagnostics diagnostics;
      DataFolder folder(options, diagnostics);
      bool written = true;
      for (int i = 0; i < WRITES; ++i)
        written = folder.Write("profile-1.json", Value(std::string(LENGTH, letter))) && written;
      _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    writers.push_back(writer);
  }
  const std::string path = options.data_dir + "/profile-1.json";
  // Whole means that the bytes parse and that the content is 50,000 times one letter; a mixture of
  // a's and b's would have the right length and still fail.
  const auto is_whole = [&](const std::string& bytes) {
    const std::optional<Value> document = ParseJson(bytes);
    const Value* content = document ? document->Find("content") : nullptr;
    const std::string* text = content ? content->AsText() : nullptr;
    return text && text->size() == LENGTH && (*text == std::string(LENGTH, 'a') || *text == std::string(LENGTH, 'b'));
  };
  int torn = 0;
  // Reads while the writers run. `WNOHANG` returns at once, so the reading does not pause for
  // them, and each finished child lowers the count. A file that is not there yet does not count as
  // torn.
  for (int running = 2; running > 0;) {
    if (const std::optional<std::string> bytes = ReadFile(path); bytes && !is_whole(*bytes)) ++torn;
    if (waitpid(-1, nullptr, WNOHANG) > 0) --running;
  }
  EXPECT_EQ(torn, 0);
  EXPECT_TRUE(ReadFile(path) && is_whole(*ReadFile(path)));
  EXPECT_THAT(Files(), ElementsAre(Pair("profile-1.json", testing::_))) << "no temporary file is left";
}

TEST_F(StorageTest, OneGameAtATimeHasTheFolderAndClearsAwayWhatAKilledOneLeft) {
  EXPECT_THROW(Engine second(options), FolderInUse);
  engine->Exit();
  EXPECT_NO_THROW(Engine third(options));

  // A forked copy that plays on elsewhere keeps nothing from the next launch of the original.
  Relaunch();
  // Two pipes keep the processes in step: the copy writes to `let_go` once it has given up the
  // folder, and waits on `hold` until the original closes it.
  int let_go[2];
  int hold[2];
  ASSERT_TRUE(pipe(let_go) == 0 && pipe(hold) == 0);
  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    engine->LetGoOfDataFolder();
    // A pipe ends when every writing end is closed, so the copy has to close its own, or its read
    // below would wait for ever.
    close(hold[1]);
    char byte = 0;
    const bool told = write(let_go[1], &byte, 1) == 1;
    _exit(told && read(hold[0], &byte, 1) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);  // It lives on until the end of `hold`.
  }
  close(hold[0]);
  char byte = 0;
  ASSERT_EQ(read(let_go[0], &byte, 1), 1);
  EXPECT_NO_THROW(Relaunch());
  close(hold[1]);
  int status = 0;
  waitpid(copy, &status, 0);
  EXPECT_EQ(status, 0);
  close(let_go[0]);
  close(let_go[1]);

  // The first name has the form of a temporary file and is gone after the launch; the second is
  // the player's own and stays.
  Put("profile-1.json.tmp-a1B2c3", "half written");
  Put("notes.txt", "the player's");
  Relaunch();
  EXPECT_THAT(Files(), ElementsAre(Pair("notes.txt", "the player's")));
}

TEST_F(StorageTest, AStateThatCannotBeWrittenStaysItsOwnProfilesUntilItCan) {
  for (const char* name : {"Ann", "Bob", "Cy"}) Create(name, "old");
  {
    // While the limit stands, no state reaches the disk, which still has "old" for all three; each
    // unsaved state is kept for its own profile.
    const DiskLimit limit(20);
    for (const std::string name : {"Ann", "Bob", "Cy"}) {
      profiles().Select(name);
      game.note = name + " unsaved";
      profiles().Save();
    }
  }
  EXPECT_EQ(NoteOf("Ann"), "Ann unsaved");
  EXPECT_EQ(NoteOf("Bob"), "Bob unsaved");
  // Bob is still selected from the line above, so this save replaces his unsaved state and leaves
  // Ann's waiting.
  game.note = "newer";
  ASSERT_TRUE(profiles().Save());
  ASSERT_TRUE(profiles().Delete("Cy") && profiles().Add("Dee"));
  EXPECT_EQ(NoteOf("Dee"), "(none)") << "it has the deleted profile's file, but not its state";

  // Ann was not saved again by hand, yet her state must come back after the exit.
  engine->Exit();
  Relaunch();
  EXPECT_EQ(NoteOf("Ann"), "Ann unsaved");
  EXPECT_EQ(NoteOf("Bob"), "newer");
}

TEST_F(StorageTest, SettingsComeBackWithinTheirRanges) {
  // Volumes outside 0 to 1 come back at the nearer end, 7 as 1 and -1 as 0, and a gamma of 0 comes
  // back as `MIN_GAMMA`.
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
  EXPECT_EQ(engine->platform.CopyToDocuments(picture), options.data_dir + "/documents/panel (2).svg");
  // A second copy of the same picture succeeds without a third file, as the listing below shows.
  EXPECT_TRUE(engine->platform.CopyToDocuments(picture));
  EXPECT_THAT(Files(), ElementsAre(Pair("documents/panel (2).svg", *ReadFile(picture + ".svg")),
                                   Pair("documents/panel.svg", "mine")));

  // A name of its own keeps the file's extension, and spares the player's file of that name in the same way.
  Put("documents/Frame.svg", "mine too");
  EXPECT_EQ(engine->platform.CopyToDocuments(picture, "Frame"), options.data_dir + "/documents/Frame (2).svg");
  EXPECT_TRUE(Holds("documents/Frame (2).svg", *ReadFile(picture + ".svg")));
  EXPECT_TRUE(Holds("documents/Frame.svg", "mine too"));

  engine->platform.SetConfig("documents.dir", options.data_dir + "/made/if/missing");
  EXPECT_TRUE(engine->platform.CopyToDocuments(picture));
  EXPECT_TRUE(Holds("made/if/missing/panel.svg", *ReadFile(picture + ".svg")));

  EXPECT_FALSE(engine->platform.CopyToDocuments("assets/nothing"));
  // This path leads through a file, so the folder cannot be made. Together with the missing
  // picture that gives two reports.
  engine->platform.SetConfig("documents.dir", options.data_dir + "/documents/panel.svg/below");
  EXPECT_FALSE(engine->platform.CopyToDocuments(picture));
  EXPECT_THAT(reports, Contains(HasSubstr("cannot copy")).Times(2));
}

}  // namespace
}  // namespace host
