// Work done in a copy of the process, forked at the moment at hand, so that what it does to the game (moving the
// pointer, letting time pass) stays out of the walkthrough that the benchmarks go on playing.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace bench {

template <class Result>
Result InCopy(const std::function<Result()>& work) {
  static_assert(std::is_trivially_copyable_v<Result>);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t copy = fork();
  if (copy < 0) throw std::runtime_error("cannot fork");
  if (copy == 0) {
    close(ends[0]);
    int status = 1;
    try {
      const Result result = work();
      status = write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1;
    } catch (...) {
    }
    _exit(status);
  }
  close(ends[1]);
  Result result{};
  const ssize_t got = read(ends[0], &result, sizeof result);
  close(ends[0]);
  int status = 0;
  waitpid(copy, &status, 0);
  if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the measurement failed");
  }
  return result;
}

}  // namespace bench
