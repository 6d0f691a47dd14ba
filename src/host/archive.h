// Turns typed state into a `Value` and back. A struct lists its fields once, for both directions:
//
//   template <class A>
//   void Fields(A& a) {
//     a("done", done);
//     a("found", found);
//   }
//
// A field may be a bool, a number, a string, an enum, a `Vec2`, a raw `Value`, another such struct, or an optional,
// vector, array, set or map (by string, integer or enum) of those. An empty optional and a null `Value` are left out.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/geometry.h"
#include "host/json_writer.h"
#include "host/value.h"

namespace host {
namespace archive {

// A type without `value_type` makes the concept false instead of stopping the build.
// `std::vector<int>` has one, but is not `std::optional<int>`, so it fails too.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Array = std::is_same_v<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
// `mapped_type` is what tells a map from a set. A set therefore goes the way of the lists.
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept Collection = requires(T items) {
  items.begin();
};

// Declared ahead because these templates call one another through nested types, and lookup by
// argument would not search this namespace for a `double` or a `std::vector`.
template <class T>
Value Save(const T& source);
template <class T>
void Write(const T& source, JsonWriter& json);
template <class T>
bool Load(const Value& value, T& target);

// What `Save` makes null, and a record therefore leaves out.
template <class T>
bool IsLeftOut(const T& field) {
  if constexpr (std::is_same_v<T, Value>) {
    return field.IsNull();
  } else if constexpr (Optional<T>) {
    // An optional that holds a null `Value` counts as empty, since `Save` would make null of it as
    // well.
    return !field || IsLeftOut(*field);
  } else {
    return false;
  }
}

struct Writer {
  Value::Record record;

  template <class T>
  void operator()(const std::string& name, const T& field) {
    if (Value value = Save(field); !value.IsNull()) record.emplace(name, std::move(value));
  }
};

// As `Writer`, but straight into JSON.
struct JsonFields {
  JsonWriter& json;

  template <class T>
  void operator()(std::string_view name, const T& field) {
    if (IsLeftOut(field)) return;
    json.Key(name);
    Write(field, json);
    json.Comma();
  }
};

// Loads the fields one by one and remembers in `ok` whether one of them failed. Since the writers
// leave out what is empty, a missing name has a meaning of its own for optionals and raw values.
struct Reader {
  const Value& record;
  bool ok = true;

  template <class T>
  void operator()(const std::string& name, T& field) {
    if (const Value* value = record.Find(name)) {
      // After the first failure no further stored field is loaded, so a struct can end up half
      // filled. `FromValue` keeps that from its caller.
      ok = ok && Load(*value, field);
    } else if constexpr (Optional<T> || std::is_same_v<T, Value>) {
      // Without this an old value would survive: an optional holding 3 becomes empty when its name
      // is missing, while a plain int would keep its 3.
      field = T{};
    }
  }
};

template <class Key>
std::string SaveKey(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    // Integer and enum keys pass through `int` in both directions, so they have to fit into one.
    // An enumerator with the value 4 gets the key "4".
    return std::to_string(static_cast<int>(key));
  }
}

template <class Key>
bool LoadKey(const std::string& text, Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    key = text;
    return true;
  } else {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" stops at the "a" and fails, and so does an empty
    // text. `Load` then applies the range of the key type, so "300" is no key for an 8-bit
    // integer.
    return error == std::errc{} && end == text.data() + text.size() && Load(number, key);
  }
}

template <class T>
Value Save(const T& source) {
  // `bool` has to be caught before the arithmetic types, of which it is one; otherwise `true`
  // would be saved as the number 1.
  if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return source;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // Each number is held as a double, so integers beyond 2^53 may come back rounded.
    return static_cast<double>(source);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return Save(std::array{source.x, source.y});
  } else if constexpr (Optional<T>) {
    return source ? Save(*source) : Value();
  } else if constexpr (requires(T fields, Writer writer) { fields.Fields(writer); }) {
    Writer writer;
    const_cast<T&>(source).Fields(writer);  // A writer only reads.
    return std::move(writer.record);
  } else if constexpr (Map<T>) {
    Value::Record record;
    record.reserve(source.size());
    // Unlike a field, an entry whose item saves as null stays in the record, so its key is not
    // lost.
    for (const auto& [key, item] : source) record.emplace(SaveKey(key), Save(item));
    return record;
  } else {
    static_assert(Collection<T>, "A saved struct needs a `Fields` function.");
    Value::List list;
    // Naming the element type matters for `std::vector<bool>`, whose iterator may yield a proxy
    // instead of a `bool`.
    for (const auto& item : source) list.push_back(Save<typename T::value_type>(item));
    return list;
  }
}

// The JSON of what `Save` gives, without the value.
template <class T>
void Write(const T& source, JsonWriter& json) {
  // The branches must stay in step with those of `Save`, in kind and in order, or the two would
  // store the same state differently.
  if constexpr (std::is_same_v<T, Value>) {
    json.Write(source);
  } else if constexpr (std::is_same_v<T, bool>) {
    json.Bool(source);
  } else if constexpr (std::is_same_v<T, std::string>) {
    json.Text(source);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    json.Number(static_cast<double>(source));
  } else if constexpr (std::is_same_v<T, Vec2>) {
    Write(std::array{source.x, source.y}, json);
  } else if constexpr (Optional<T>) {
    source ? Write(*source, json) : json.Null();
  } else if constexpr (requires(T fields, JsonFields writer) { fields.Fields(writer); }) {
    json.OpenRecord();
    JsonFields writer{json};
    const_cast<T&>(source).Fields(writer);  // A writer only reads.
    json.CloseRecord();
  } else if constexpr (Map<T>) {
    json.OpenRecord();
    for (const auto& [key, item] : source) {
      json.Key(SaveKey(key));
      Write(item, json);
      json.Comma();
    }
    json.CloseRecord();
  } else {
    json.OpenList();
    for (const auto& item : source) {
      Write<typename T::value_type>(item, json);
      json.Comma();
    }
    json.CloseList();
  }
}

template <class T>
bool Assign(const T* source, T& target) {
  if (source) target = *source;
  return source != nullptr;
}

template <class T>
bool LoadNumber(const double* number, T& target) {
  if (!number) return false;
  // The upper bound is 2^digits, exclusive, because a double holds it exactly, while the maximum
  // of a 64-bit type would be rounded up. For an unsigned 8-bit type, 255 passes and 256 fails.
  // NaN fails the comparisons, and 2.5 fails the test for a whole number. The cast below relies on
  // this, as converting a number out of range is undefined.
  if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    const bool fits = *number >= static_cast<double>(Limits::min()) && *number < std::ldexp(1.0, Limits::digits);
    if (!fits || *number != std::floor(*number)) return false;
  }
  target = static_cast<T>(*number);
  return true;
}

template <class T>
bool LoadMap(const Value::Record* record, T& target) {
  if (!record) return false;
  // The stored map replaces the old one and is not merged into it.
  target.clear();
  for (const auto& [name, item] : *record) {
    typename T::key_type key{};
    if (!LoadKey(name, key) || !Load(item, target[key])) return false;
  }
  return true;
}

template <class T>
bool LoadList(const Value::List* list, T& target) {
  if (!list) return false;
  if constexpr (Array<T>) {
    // An array has a fixed length, so a list of two does not load into an array of three, not even
    // in part.
    if (list->size() != target.size()) return false;
    for (std::size_t i = 0; i < target.size(); ++i) {
      if (!Load((*list)[i], target[i])) return false;
    }
  } else {
    target.clear();
    for (const Value& value : *list) {
      typename T::value_type item{};
      if (!Load(value, item)) return false;
      // Inserting at the end serves vectors and sets alike. In a `std::set`, repeated items fall
      // together: 3, 3, 5 leaves two.
      target.insert(target.end(), std::move(item));
    }
  }
  return true;
}

template <class T>
bool Load(const Value& value, T& target) {
  if constexpr (std::is_same_v<T, Value>) {
    return Assign(&value, target);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Assign(value.AsBool(), target);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Assign(value.AsText(), target);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return LoadNumber(value.AsNumber(), target);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Load(value, number)) return false;
    // Any number that fits the underlying type is taken, even one that no enumerator names.
    target = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    std::array<double, 2> pair{};
    if (!Load(value, pair)) return false;
    target = {pair[0], pair[1]};
    return true;
  } else if constexpr (Optional<T>) {
    target.reset();
    if (value.IsNull()) return true;
    // The content starts from its defaults, so fields that the record lacks do not take over what
    // the optional held before.
    target = typename T::value_type{};
    return Load(value, *target);
  } else if constexpr (requires(Reader reader) { target.Fields(reader); }) {
    if (!value.AsRecord()) return false;
    Reader reader{value};
    target.Fields(reader);
    return reader.ok;
  } else if constexpr (Map<T>) {
    return LoadMap(value.AsRecord(), target);
  } else {
    return LoadList(value.AsList(), target);
  }
}

}  // namespace archive

template <class T>
Value ToValue(const T& source) {
  return archive::Save(source);
}

// Fields that the value lacks keep what they hold. False, with the target untouched, when a type is wrong.
template <class T>
[[nodiscard]] bool FromValue(const Value& value, T& target) {
  // `Load` writes as it goes, so a record with a good first field and a bad second one would leave
  // the first changed. Working on a copy prevents that.
  T loaded = target;
  if (!archive::Load(value, loaded)) return false;
  target = std::move(loaded);
  return true;
}

}  // namespace host
