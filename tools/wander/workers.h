// Runs trials side by side, each in a copy of this process and of its working folder.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

namespace wander {

// Relative to the working folder, so that the copy of a running game goes on with a data folder and a record of its
// own. A crash thus costs one trial, and leaves its record behind.
inline const std::string DATA_FOLDER = "data";
void AppendToRecord(const std::string& line);

class Workers {
 public:
  // Answers with a few words on how it went, by which trials are counted, or throws.
  using Trial = std::function<std::string()>;

  // Moves into a temporary working folder. The script of a failed trial is printed, or else put into `scripts_folder`.
  Workers(int count, const std::string& scripts_folder);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  void Start(const std::string& name, const Trial& trial);  // As soon as a worker is free.
  std::string Ask(const Trial& trial);                      // At once, and uncounted. Empty when it fails.
  // True for the first trial to come with the files that the data folder now holds.
  bool ClaimSave() const;

  // Waits for all trials and prints the counts. False when one has failed.
  bool Conclude();

 private:
  struct Running {
    std::string name;
    std::string folder;
  };

  pid_t Fork(const Trial& trial, const std::string& folder) const;
  std::string NewFolder();
  void AwaitOne();
  void ReportFailure(const Running& trial, const std::string& reason) const;

  std::size_t count_;
  std::string scripts_folder_;
  std::string root_;
  int folders_made_ = 0;
  std::map<pid_t, Running> running_;
  std::map<std::string, int> tally_;
};

}  // namespace wander
