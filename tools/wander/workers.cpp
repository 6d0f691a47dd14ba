/*
 * Forks a child for each trial and gets its outcome back through the file system. Fork copies the
 * working folder to a fresh one, where the child leaves its verdict for the parent to read once it
 * has ended. Trials from Start stay in running_ until AwaitOne tallies them, so Conclude has to
 * come after the last Start to count them all.
 */
#include "wander/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <system_error>

#include "host/files.h"

namespace wander {
namespace {

namespace fs = std::filesystem;

const std::string RECORD = "record.play";
const std::string VERDICT = "verdict";
const std::string FAILED = "failed";
// The alarm signal ends the child, which then counts as failed with the signal's name as the
// reason.
constexpr unsigned LONGEST_TRIAL = 500;  // In real seconds: the end of a game that hangs.

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// In memory if possible: every save is flushed, and a disk would set the pace.
std::string MakeTemporaryFolder() {
  const fs::path in_memory = "/dev/shm";
  std::string path = (access(in_memory.c_str(), W_OK) == 0 ? in_memory : fs::temp_directory_path()) / "wander-XXXXXX";
  if (!mkdtemp(path.data())) ThrowSystemError("cannot make " + path);
  return path;
}

std::string Read(const std::string& folder, const std::string& file) {
  return host::ReadFile(folder + "/" + file).value_or("");
}

}  // namespace

// The stream is closed after each line, so the record holds every line up to a crash.
void AppendToRecord(const std::string& line) { std::ofstream(RECORD, std::ios::app) << line << '\n'; }

// The scripts folder is made absolute before the working folder changes. Trials get folders beside
// this one, so no copy goes into itself.
Workers::Workers(int count, const std::string& scripts_folder)
    : count_(count),
      scripts_folder_(scripts_folder.empty() ? "" : fs::absolute(scripts_folder)),
      root_(MakeTemporaryFolder()) {
  const std::string folder = NewFolder();
  fs::create_directory(folder);
  fs::current_path(folder);
}

Workers::~Workers() {
  // Children still work in folders below the root, so they must end before it is removed.
  for (const auto& [process, trial] : running_) waitpid(process, nullptr, 0);
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void Workers::Start(const std::string& name, const Trial& trial) {
  while (running_.size() >= count_) AwaitOne();
  const std::string folder = NewFolder();
  running_[Fork(trial, folder)] = {name, folder};
}

std::string Workers::Ask(const Trial& trial) {
  const std::string folder = NewFolder();
  int status = 0;
  waitpid(Fork(trial, folder), &status, 0);
  std::string answer = status == 0 ? Read(folder, VERDICT) : "";
  fs::remove_all(folder);
  return answer;
}

// The set sorts the paths, so equal files give equal content in whatever order the folder lists
// them. Creating the folder tests and claims in one step: of two processes with the same save,
// just one gets true.
bool Workers::ClaimSave() const {
  const std::set<fs::path> files(fs::directory_iterator(DATA_FOLDER), {});
  std::string content;
  for (const fs::path& file : files) content += host::ReadFile(file).value_or("");
  return fs::create_directory(root_ + "/save-" + std::to_string(std::hash<std::string>()(content)));
}

bool Workers::Conclude() {
  while (!running_.empty()) AwaitOne();
  for (const auto& [verdict, count] : tally_) std::cout << count << " " << verdict << '\n';
  return !tally_.contains(FAILED);
}

pid_t Workers::Fork(const Trial& trial, const std::string& folder) const {
  // Copied before the fork, so the parent may go on changing its own files as soon as this
  // returns.
  fs::copy(fs::current_path(), folder, fs::copy_options::recursive);
  // Text left in the buffer would be copied into the child too, and could be printed twice.
  std::cout.flush();
  const pid_t process = fork();
  if (process < 0) ThrowSystemError("cannot start a worker");
  if (process > 0) return process;

  alarm(LONGEST_TRIAL);
  int status = EXIT_SUCCESS;
  std::string verdict;
  try {
    fs::current_path(folder);
    verdict = trial();
  } catch (const std::exception& failure) {
    status = EXIT_FAILURE;
    verdict = failure.what();
  }
  std::ofstream(folder + "/" + VERDICT) << verdict;
  _exit(status);  // Without destructors: what they would clear away is the parent's.
}

std::string Workers::NewFolder() { return root_ + "/" + std::to_string(++folders_made_); }

void Workers::AwaitOne() {
  int status = 0;
  const pid_t process = wait(&status);
  if (process < 0) ThrowSystemError("cannot wait for a worker");
  const auto ended = running_.extract(process);
  if (!ended) return;

  const Running& trial = ended.mapped();
  const std::string verdict = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : Read(trial.folder, VERDICT);
  // Failures share one key whatever their reason, while two trials that both answer "map open" are
  // printed as "2 map open".
  ++tally_[status == 0 ? verdict : FAILED];
  if (status != 0) ReportFailure(trial, verdict.empty() ? "the game crashed" : verdict);
  // Comes last, as the report still reads the record in this folder.
  fs::remove_all(trial.folder);
}

void Workers::ReportFailure(const Running& trial, const std::string& reason) const {
  std::cout << "FAILED " << trial.name << ": " << reason << '\n';
  if (scripts_folder_.empty()) {
    std::cout << "This script reproduces it:\n" << Read(trial.folder, RECORD) << '\n';
    return;
  }
  std::string file = trial.name;
  // Turns level1/pier into level1_pier, so that a slash in a name does not lead into another
  // folder.
  std::ranges::replace_if(
      file, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  const fs::path script = fs::path(scripts_folder_) / (file + ".play");
  fs::create_directories(scripts_folder_);
  fs::copy_file(fs::path(trial.folder) / RECORD, script, fs::copy_options::overwrite_existing);
  std::cout << "  " << script.string() << " reproduces it\n";
}

}  // namespace wander
