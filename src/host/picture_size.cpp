#include "host/picture_size.h"

#include <fstream>
#include <pugixml.hpp>
#include <string_view>

#include "host/scene_file/words.h"

namespace host {
namespace {

Vec2 ReadPngSize(const std::string& file) {
  constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t WIDTH_AT = 16;
  constexpr std::size_t HEIGHT_AT = 20;
  char head[24] = {};
  if (!std::ifstream(file, std::ios::binary).read(head, sizeof head)) return {};
  if (!std::string_view(head, sizeof head).starts_with(SIGNATURE)) return {};

  const auto big_endian = [&](std::size_t at) {
    double number = 0;
    for (std::size_t i = at; i < at + 4; ++i) number = number * 256 + static_cast<unsigned char>(head[i]);
    return number;
  };
  return {big_endian(WIDTH_AT), big_endian(HEIGHT_AT)};
}

Vec2 ReadSvgSize(const std::string& file) {
  pugi::xml_document document;
  document.load_file(file.c_str(), pugi::parse_minimal);
  const pugi::xml_node svg = document.child("svg");
  const std::vector<std::string_view> view_box = Words(svg.attribute("viewBox").value());

  const auto length = [&](const char* name, std::size_t in_view_box) {
    std::string_view text = svg.attribute(name).value();
    if (text.ends_with("px")) text.remove_suffix(2);
    return ParseNumber(text).value_or(view_box.size() == 4 ? ParseNumber(view_box[in_view_box]).value_or(0) : 0);
  };
  return {length("width", 2), length("height", 3)};
}

}  // namespace

std::optional<Vec2> ReadPictureSize(const std::string& file) {
  const Vec2 size = file.ends_with(".png") ? ReadPngSize(file) : ReadSvgSize(file);
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace host
