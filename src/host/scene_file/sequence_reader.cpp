/*
 * Turns the attributes and children of an element into Sequence values. ReadAnimation gathers
 * several, from the element's own stills, its shorthand and its <sequence> children, while
 * ReadVideo makes a single nameless one with subtitles. ReadCourse, shared by films and <sequence>
 * children, reads time, motion, poses and tags. Reading takes things out of the element, so the
 * checks for leftovers must come last.
 */
#include "host/scene_file/sequence_reader.h"

#include <algorithm>
#include <utility>

#include "host/scene_file/words.h"

namespace host {
namespace {

Sequence::Motion ChooseMotion(const Element& element, std::string_view word) {
  using enum Sequence::Motion;
  return element.Choose<Sequence::Motion>(
      "motion", word,
      {{"shake", Shake}, {"bob", Bob}, {"swing", Swing}, {"pulse", Pulse}, {"spin", Spin}, {"blink", Blink}});
}

// With "_from" it reads move_from, turn_from and so on, with "" the plain names. What is absent
// gives a pose that changes nothing: no shift, no turn, factors of 1.
Pose ReadPose(Element& element, const std::string& suffix) {
  return {element.Point("move" + suffix).value_or(Vec2{}), element.Number("turn" + suffix).value_or(0),
          element.Number("grow" + suffix).value_or(1), element.Number("fade" + suffix).value_or(1)};
}

// "name", "name:time" or "name:time:motion".
Sequence ReadShorthand(const Element& anim, std::string_view word) {
  // "open:0.5:swing" gives the name open, the time 0.5 and the motion Swing; "open" alone gets
  // DEFAULT_TIME. "open:" fails, since its empty second piece is no number.
  const std::vector<std::string_view> pieces = Split(word, ':');
  const std::optional<double> time = pieces.size() > 1 ? ParseNumber(pieces[1]) : Sequence::DEFAULT_TIME;
  if (!time || *time < 0 || pieces.size() > 3) anim.FailValue("sequences", word, "name:time or name:time:motion");
  Sequence sequence{.name = std::string(pieces[0]), .time = *time};
  if (pieces.size() == 3) sequence.motion = ChooseMotion(anim, pieces[2]);
  return sequence;
}

std::vector<Element> TakeChildren(Element& parent, std::string_view tag) {
  std::vector<Element> taken;
  // The children are moved out first, so that the loop can push into parent.children as it runs.
  // Both lists keep the order of the file.
  for (Element& child : std::exchange(parent.children, {})) {
    (child.tag == tag ? taken : parent.children).push_back(std::move(child));
  }
  return taken;
}

}  // namespace

std::vector<Sequence> SequenceReader::ReadAnimation(Element& anim) const {
  std::vector<Sequence> sequences;
  const auto add = [&](Sequence sequence, const Element& element) {
    if (std::ranges::count(sequences, sequence.name, &Sequence::name) > 0) {
      element.Fail("duplicate sequence \"" + sequence.name + '"');
    }
    sequences.push_back(std::move(sequence));
  };

  Sequence counter;
  ReadStills(anim, counter, look_);
  if (counter.IsCounter()) add(std::move(counter), anim);
  // Words hands out views into this string, so it must live as long as the loop below.
  const std::string shorthand = anim.Text("sequences").value_or("");
  for (const std::string_view word : Words(shorthand)) add(ReadShorthand(anim, word), anim);
  for (Element& element : TakeChildren(anim, "sequence")) add(ReadSequence(element), element);
  return sequences;
}

Sequence SequenceReader::ReadVideo(Element& video) const {
  Sequence film;
  // Comes first, since the film's time caps the end of each subtitle: with a time of 10, an until
  // of 12 becomes 10.
  ReadCourse(video, film, look_);
  for (Element& line : TakeChildren(video, "subtitle")) {
    const double at = line.Duration("at").value_or(0);
    const double until = std::min(line.Duration("until").value_or(film.time), film.time);
    if (at >= until) line.Fail("a subtitle must begin before it ends, and before its video does");
    // A line that follows at once takes the place of the last one, without a gap.
    if (!film.cues.empty() && film.cues.back().time >= at) film.cues.pop_back();
    if (!film.cues.empty() && film.cues.back().time > at) line.Fail("subtitles must be in the order of time");
    // Each line makes two cues, its text and a blank at its end. Lines from 0 to 2 and from 2 to 5
    // leave cues at 0, 2 and 5, the blank at 2 having given way to the second text.
    film.cues.push_back({at, line.Required("text")});
    film.cues.push_back({until, {}});
    line.CheckAllTaken();
    line.CheckChildless();
  }
  return film;
}

Sequence SequenceReader::ReadSequence(Element& element) const {
  Sequence sequence{.name = element.Required("name")};
  Look own = Look::Read(element);
  // Holds only a size given on this element; the fallback to the look's size comes after, and
  // serves the pictures alone.
  sequence.size = own.size;
  if (!own.size) own.size = look_.size;
  sequence.picture = own.Declare(assets_, PathOf(sequence));

  const Look look{std::nullopt, own.stand_in ? own.stand_in : look_.stand_in, own.size};
  ReadCourse(element, sequence, look);
  ReadStills(element, sequence, look);
  element.CheckAllTaken();
  element.CheckChildless();
  return sequence;
}

void SequenceReader::ReadCourse(Element& element, Sequence& sequence, const Look& look) const {
  sequence.time = element.Duration("time").value_or(Sequence::DEFAULT_TIME);
  sequence.loop = element.Flag("loop").value_or(false);
  if (const auto motion = element.Text("motion")) sequence.motion = ChooseMotion(element, *motion);
  sequence.from = ReadPose(element, "_from");
  sequence.to = ReadPose(element, "");

  Look end{element.Text("end_res"), std::nullopt, look.size};
  if (const auto emoji = element.Text("end_emoji")) {
    end.stand_in = look.Variant().stand_in;
    end.stand_in->emoji = *emoji;
  }
  sequence.end_picture = end.Declare(assets_, PathOf(sequence, "_end"));

  for (Element& tag : TakeChildren(element, "tag")) {
    const Vec2 from = tag.Point("from").value_or(Vec2{});
    // Without a "to", the tag stays where its "from" puts it.
    sequence.tags.push_back({tag.Required("name"), from, tag.Point("to").value_or(from)});
    tag.CheckAllTaken();
    tag.CheckChildless();
  }
}

void SequenceReader::ReadStills(Element& element, Sequence& sequence, const Look& look) const {
  // When both are given, pictures wins and captions stays untaken.
  if (const auto pictures = element.Text("pictures")) {
    for (const std::string_view path : Split(*pictures, '|')) sequence.stills.emplace_back(std::string(path));
  } else if (const auto captions = element.Text("captions")) {
    Look still = look.Variant();
    for (const std::string_view caption : Split(*captions, '|')) {
      still.stand_in->caption = caption;
      // The count before the push numbers the picture: _0 for the first caption, _1 for the
      // second.
      sequence.stills.push_back(still.Declare(assets_, PathOf(sequence, '_' + std::to_string(sequence.stills.size()))));
    }
  }
}

// For the path "door" and the sequence "open", the suffix "_end" gives "door_open_end"; a nameless
// sequence gives "door_end".
std::string SequenceReader::PathOf(const Sequence& sequence, const std::string& suffix) const {
  if (path_.empty()) return {};
  return path_ + (sequence.name.empty() ? "" : '_' + sequence.name) + suffix;
}

}  // namespace host
