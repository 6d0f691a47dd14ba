// One line of a script, taken word by word.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

std::optional<double> ParseNumber(const std::string& text);
double RoundToMilli(double number);
std::string FormatNumber(double number);  // With at most three decimals.
std::string Join(const std::vector<std::string>& parts, const std::string& between = ", ");

// Blanks part the words and '#' starts a comment, except between double quotes. Whatever is wrong throws `Failure`.
class Words {
 public:
  explicit Words(const std::string& line);

  bool AtEnd() const { return next_ == words_.size(); }
  bool TakeIf(const std::string& word);
  // `what` names the word for the error message when it is missing.
  std::string Take(const std::string& what);
  double TakeNumber(const std::string& what);
  std::string TakeRest(const std::string& what);  // Joined by single blanks.
  void RequireEnd() const;
  // What follows the '#', without the blanks around it.
  const std::string& comment() const { return comment_; }

 private:
  std::vector<std::string> words_;
  std::string comment_;
  std::size_t next_ = 0;
};

}  // namespace playtest
