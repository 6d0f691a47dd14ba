// The names of the objects of one scene, puzzle or opened item, which all hold its stem.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace casebook {

class PartNames {
 public:
  explicit PartNames(std::string stem) : stem_(std::move(stem)) {}

  // With the stem "cryptex": "spr_cryptex_cap" for "spr" and "cap".
  std::string Part(std::string_view prefix, std::string_view part) const;
  std::string Spr(std::string_view part) const { return Part("spr", part); }
  std::string Obj(std::string_view part) const { return Part("obj", part); }
  std::string Anm(std::string_view part) const { return Part("anm", part); }

  // One of several: "spr_cryptex_band_3" for "band" and 3.
  std::string Spr(std::string_view part, int number) const { return Numbered(Spr(part), number); }
  std::string Obj(std::string_view part, int number) const { return Numbered(Obj(part), number); }
  std::string Anm(std::string_view part, int number) const { return Numbered(Anm(part), number); }

  // "spr_alarm_puz_3" for "spr_alarm_puz" and 3; without the separator, "spr_kidsbed_ext_part3".
  static std::string Numbered(std::string_view prefix, int number, std::string_view separator = "_");

 private:
  std::string stem_;
};

}  // namespace casebook
