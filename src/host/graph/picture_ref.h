// A resource path that remembers the picture it stands for.
#pragma once

#include <string>
#include <utility>

#include "host/assets.h"

namespace host {

class PictureRef {
 public:
  PictureRef() = default;
  explicit PictureRef(std::string path) : path_(std::move(path)) {}
  explicit PictureRef(const Picture& picture) : path_(picture.path), picture_(&picture) {}

  const std::string& Path() const { return path_; }
  bool IsEmpty() const { return path_.empty(); }

  // Null for the empty path. The search waits until now, so that loading a level opens no picture file.
  const Picture* Find(Assets& assets) const {
    if (!picture_ && !IsEmpty()) picture_ = &assets.FindPicture(path_);
    return picture_;
  }

 private:
  std::string path_;
  mutable const Picture* picture_ = nullptr;
};

}  // namespace host
