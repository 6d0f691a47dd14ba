// Writes JSON on one line, as the library would write the same tree, straight into a string: a save is written at
// every room switch and after every step of the story, and goes out this way without a tree being built first.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"

namespace host {

// Each value is followed by `Comma`, which the closing bracket takes the place of. The fields of a record may come in
// any order: they are put in the order of their names, as a `Record` keeps them, and of two of a name the first stays.
class JsonWriter {
 public:
  // What has been written, which the writer then no longer holds.
  std::string Take();

  void Write(const Value& value);
  void Bool(bool flag);
  void Number(double number);
  void Text(std::string_view text);
  void Null();

  void OpenList() { Put('['); }
  void CloseList() { Close(']'); }
  void OpenRecord();
  void Key(std::string_view name);
  void CloseRecord();
  void Comma() { Put(','); }

 private:
  struct Field {
    std::size_t name;  // In `names_`.
    std::size_t name_size;
    std::size_t begin;  // Of its key in the text.
  };
  struct Level {
    std::size_t begin;  // Of its first field.
    std::size_t fields;
    std::size_t names;
  };

  // What a writer does for every field and value, here where it can be made part of its callers.
  char* Room(std::size_t count) {
    if (length_ + count > json_.size()) Grow(count);
    return json_.data() + length_;
  }
  void Put(char c) {
    *Room(1) = c;
    ++length_;
  }
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    length_ += text.size();
  }
  void Grow(std::size_t count);
  void Close(char bracket);
  std::string_view NameOf(const Field& field) const {
    return std::string_view(names_).substr(field.name, field.name_size);
  }
  void PutInOrder(const Level& level);

  std::string json_;  // Grows by doubling, and is cut to its length when it is taken.
  std::size_t length_ = 0;
  std::vector<Level> levels_;
  std::vector<Field> fields_;
  std::string names_;
};

}  // namespace host
