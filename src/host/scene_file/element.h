// An element of a scene file once the templates are filled in, with typed access to its attributes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/geometry.h"

namespace host {

// A place in a file.
struct Origin {
  std::string Where() const;  // "file:line"
  // As `Where`, with the file's name alone and no folder: "name.xml:line".
  std::string ShortWhere() const;
  friend bool operator==(const Origin&, const Origin&) = default;

  const std::string* file = nullptr;  // As it was found.
  std::uint32_t line = 0;
  std::uint32_t offset = 0;  // Tells apart two places on one line.
};

// An attribute is taken once, and one that nobody takes is an error. An empty value counts as no attribute, so that a
// template can pass on a parameter that was left out.
class Element {
 public:
  Element(std::string_view tag, Origin origin, Origin use) : tag(tag), origin_(origin), use_(use) {}

  void Set(std::string_view name, std::string value);
  void Add(std::string_view name, std::string value);  // As `Set`, for a name that it does not have.
  bool Has(std::string_view name) const;               // Given and not yet taken.
  void PassAttributesTo(Element& other);

  std::optional<std::string> TakeEvenIfEmpty(std::string_view name);
  std::optional<std::string> Text(std::string_view name);
  std::string Required(std::string_view name);
  std::optional<double> Number(std::string_view name);
  std::optional<double> Duration(std::string_view name);  // Not negative.
  std::optional<bool> Flag(std::string_view name);
  std::optional<Vec2> Point(std::string_view name);
  std::optional<Vec2> Size(std::string_view name);  // One number stands for both.
  std::optional<Rect> Rectangle(std::string_view name);

  struct Paint {
    Color color;
    double opacity = 1;
  };
  std::optional<Paint> Colour(std::string_view name);

  template <class T>
  using Choices = std::initializer_list<std::pair<std::string_view, T>>;
  template <class T>
  T Choose(std::string_view name, std::string_view word, Choices<T> choices) const {
    std::string expected;
    for (const auto& [choice, value] : choices) {
      if (choice == word) return value;
      expected.append(expected.empty() ? "one of " : ", ").append(choice);
    }
    FailValue(name, word, expected);
  }
  template <class T>
  std::optional<T> Choice(std::string_view name, Choices<T> choices) {
    const std::optional<std::string> word = Text(name);
    return word ? std::optional(Choose(name, *word, choices)) : std::nullopt;
  }

  void CheckAllTaken() const;
  void CheckChildless() const;

  // Where the element stands or, when a template made it, where that was used.
  const Origin& Use() const { return use_; }
  const Origin& Written() const { return origin_; }  // In the template, when one made it.
  // The attributes not yet taken, in their order.
  std::vector<std::pair<std::string_view, std::string_view>> Attributes() const;
  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void FailValue(std::string_view name, std::string_view value, const std::string& expected) const;

  std::string_view tag;
  std::vector<Element> children;

 private:
  // At most four, which is all that any attribute has: the elements of a level are tens of thousands.
  struct Numbers_ {
    std::array<double, 4> values{};
    std::size_t count = 0;
  };
  Numbers_ Numbers(std::string_view name, std::size_t least, std::size_t most, const char* expected);

  // Readers ask for some forty names that an element mostly lacks: a bit for each name given, by its length and its
  // last letter, turns most of them away without a look at the list.
  static std::uint64_t BitOf(std::string_view name) {
    const unsigned last = name.empty() ? 0 : static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << ((name.size() * 7 + last) % 64);
  }
  bool MayHave(std::string_view name) const { return (given_ & BitOf(name)) != 0; }

  Origin origin_;
  Origin use_;
  std::vector<std::pair<std::string_view, std::string>> attributes_;
  std::uint64_t given_ = 0;  // Bits stay when their attributes are taken.
};

}  // namespace host
