#include "host/picture_size.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "host/files.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  return number;
}

// The check sum that ends each chunk of a PNG, over its type and its data.
std::uint32_t ChunkSum(std::string_view bytes) {
  std::uint32_t sum = 0xFFFFFFFF;
  for (const char byte : bytes) {
    sum ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
  }
  return ~sum;
}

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

}  // namespace

std::optional<Vec2> WholePngSize(std::string_view bytes) {
  constexpr std::size_t HEADER_LENGTH = 13;
  if (!bytes.starts_with(PNG_SIGNATURE)) return std::nullopt;
  std::optional<Vec2> size;
  for (std::size_t at = PNG_SIGNATURE.size(); at + 12 <= bytes.size();) {
    const std::size_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (ChunkSum(bytes.substr(at + 4, 4 + length)) != BigEndian(bytes, at + 8 + length)) return std::nullopt;
    if (!size) {
      if (type != "IHDR" || length != HEADER_LENGTH) return std::nullopt;
      size = Vec2{static_cast<double>(BigEndian(bytes, at + 8)), static_cast<double>(BigEndian(bytes, at + 12))};
    }
    at += 12 + length;
    if (type == "IEND") return at == bytes.size() && size->x > 0 && size->y > 0 ? size : std::nullopt;
  }
  return std::nullopt;
}

namespace {

// The end of the start tag that begins at `at`, past any '>' within its quoted values; npos while the text stops short.
std::size_t EndOfTag(std::string_view text, std::size_t at) {
  char quote = 0;
  for (std::size_t index = at; index < text.size(); ++index) {
    const char letter = text[index];
    if (quote) {
      quote = letter == quote ? 0 : quote;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    } else if (letter == '>') {
      return index;
    }
  }
  return std::string_view::npos;
}

// The text from the top of the file up to the end of the root's start tag, made an empty element; nothing when the
// head holds none that is plain to see, or the file ends first.
std::optional<std::string> ReadSvgHead(const std::string& file) {
  constexpr std::size_t CHUNK = 1024;
  constexpr std::size_t MOST = 64 * 1024;
  std::ifstream stream(file, std::ios::binary);
  std::string head;
  while (head.size() < MOST) {
    const std::size_t had = head.size();
    head.resize(had + CHUNK);
    stream.read(head.data() + had, CHUNK);
    head.resize(had + static_cast<std::size_t>(stream.gcount()));
    // A tag within a comment or a declaration is no root: such a head is read whole.
    for (std::size_t tag = head.find('<'); tag != std::string::npos; tag = head.find('<', tag + 1)) {
      const std::string_view rest = std::string_view(head).substr(tag);
      if (rest.starts_with("<!") && !rest.starts_with("<!--")) return std::nullopt;
      if (rest.starts_with("<!--")) {
        const std::size_t end = head.find("-->", tag);
        if (end == std::string::npos) break;
        tag = end;
        continue;
      }
      if (rest.starts_with("<?")) continue;
      if (rest.size() < 5) break;
      if (!rest.starts_with("<svg") || !(rest[4] == ' ' || rest[4] == '\t' || rest[4] == '\n' || rest[4] == '\r' ||
                                         rest[4] == '>' || rest[4] == '/')) {
        return std::nullopt;
      }
      const std::size_t end = EndOfTag(head, tag);
      if (end == std::string::npos) break;
      head.resize(end);
      if (!head.ends_with('/')) head += '/';
      return head + '>';
    }
    if (!stream) return std::nullopt;
  }
  return std::nullopt;
}

// Only the root's start tag says the size: the rest of a large drawing is not parsed for it.
Vec2 ReadSvgSize(const std::string& file) {
  pugi::xml_document document;
  if (const std::optional<std::string> head = ReadSvgHead(file)) {
    document.load_buffer(head->data(), head->size(), pugi::parse_minimal);
  } else if (const std::optional<std::string> whole = ReadFile(file)) {
    document.load_buffer(whole->data(), whole->size(), pugi::parse_minimal);
  }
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
