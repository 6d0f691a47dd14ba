#include "host/scene_file/look.h"

namespace host {
namespace {

constexpr Vec2 STAND_IN_SIZE{64, 64};

std::optional<StandIn> ReadStandIn(Element& element) {
  using enum StandIn::Shape;
  const auto shape = element.Choice<StandIn::Shape>(
      "shape",
      {{"rect", Rect}, {"round", Round}, {"ellipse", Ellipse}, {"ring", Ring}, {"glow", Glow}, {"card", Card}});
  const auto fill = element.Colour("color");
  const auto border = element.Colour("border");
  const auto emoji = element.Text("emoji");
  const auto caption = element.Text("caption");
  if (!shape && !fill && !border && !emoji && !caption) return std::nullopt;

  const Element::Paint paint = fill.value_or(Element::Paint{});
  // A colour or a border without a shape gives a rectangle; an emoji or a caption alone gives no
  // shape.
  return StandIn{.shape = shape.value_or(fill || border ? Rect : None),
                 .color = paint.color,
                 .opacity = paint.opacity,
                 .border = border ? std::optional(border->color) : std::nullopt,
                 .emoji = emoji.value_or(""),
                 .caption = caption.value_or("")};
}

}  // namespace

Look Look::Read(Element& element) {
  return {element.TakeEvenIfEmpty("res"), ReadStandIn(element), element.Size("size")};
}

PictureRef Look::Declare(Assets& assets, const std::string& default_path) const {
  if (!stand_in) return PictureRef(res.value_or(""));
  const std::string& path = res && !res->empty() ? *res : default_path;
  return PictureRef(assets.DeclareStandIn(path, *stand_in, size.value_or(STAND_IN_SIZE)));
}

}  // namespace host
