// A hold on the input lock.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace casebook {

// Given back at `GiveBack`, for every copy of the hold at once, or else as its last copy goes.
class LockClaim {
 public:
  explicit LockClaim(std::function<void()> give_back) : give_back_(std::move(give_back)) {}
  LockClaim(const LockClaim&) = delete;
  LockClaim& operator=(const LockClaim&) = delete;
  ~LockClaim() { GiveBack(); }

  void GiveBack() {
    if (const auto give_back = std::exchange(give_back_, {})) give_back();
  }

 private:
  std::function<void()> give_back_;
};

using LockHold = std::shared_ptr<LockClaim>;

}  // namespace casebook
