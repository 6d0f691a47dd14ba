// Reads the sequences of an <anim>, and the single one that a <video> is.
#pragma once

#include <string>
#include <vector>

#include "host/graph/sequence.h"
#include "host/scene_file/look.h"

namespace host {

class SequenceReader {
 public:
  // The pictures of the sequences are named after `path`, and fall back on the object's look.
  SequenceReader(Assets& assets, const std::string& path, const Look& look)
      : assets_(assets), path_(path), look_(look) {}

  // Both take out of the element the attributes and children that they use.
  std::vector<Sequence> ReadAnimation(Element& anim) const;
  Sequence ReadVideo(Element& video) const;

 private:
  Sequence ReadSequence(Element& element) const;
  void ReadCourse(Element& element, Sequence& sequence, const Look& look) const;
  void ReadStills(Element& element, Sequence& sequence, const Look& look) const;
  std::string PathOf(const Sequence& sequence, const std::string& suffix = {}) const;

  Assets& assets_;
  const std::string& path_;
  const Look& look_;
};

}  // namespace host
