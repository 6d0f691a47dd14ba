/*
 * Makes and reads one binary file that holds many scene files with their templates already filled
 * in. Make opens and expands each module and writes a header, an index and then the bodies; the
 * PreRead constructor checks the header and index, and Body reads a single body when it is asked
 * for. Writer and Reader must agree on the order and width of every field, as nothing in the bytes
 * names them. A form that fails a check yields no entries or no body, which leaves the caller to
 * parse the scene file itself.
 */
#include "host/scene_file/pre_read.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/files.h"
#include "host/scene_file/source.h"

namespace host {
namespace {

// A new form gets a new version, which the loads of older builds do not take.
constexpr std::uint64_t MAGIC = 0x6461657265726373;  // "screread", as it lies in a file.
constexpr std::uint32_t VERSION = 1;
// Magic 8, version 4, count 4, index size 8 and total size 8 make 32 bytes; a new header field
// must change this too.
constexpr std::size_t HEADER_SIZE = 32;
// Deeper than any element can lie, since filling in templates refuses nesting past 64: only a damaged form goes on.
constexpr int DEEPEST = 256;

// The bytes, as this machine lays out its numbers: the form is made and read by one build.
class Writer {
 public:
  // The argument's type picks the width, so callers cast a size to the width that the reading side
  // expects.
  void Number(std::uint32_t number) { Raw(number); }
  void Number(std::uint64_t number) { Raw(number); }
  void Text(std::string_view text) {
    // The length goes first and no terminator follows: "area" takes 4 + 4 = 8 bytes.
    Number(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
  }
  std::string& Bytes() { return bytes_; }

 private:
  template <class T>
  void Raw(T number) {
    char raw[sizeof(T)];
    std::memcpy(raw, &number, sizeof(T));
    bytes_.append(raw, sizeof(T));
  }

  std::string bytes_;
};

// Reads what `Writer` wrote; past the end of what it has, it reads zeros and is no longer whole.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  T Number() {
    T number{};
    if (rest_.size() < sizeof(T)) return Broken(number);
    std::memcpy(&number, rest_.data(), sizeof(T));
    rest_.remove_prefix(sizeof(T));
    return number;
  }
  std::uint32_t Count() { return Number<std::uint32_t>(); }
  std::string_view Text() {
    const std::uint32_t size = Count();
    if (rest_.size() < size) return Broken(std::string_view());
    const std::string_view text = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return text;
  }
  bool Whole() const { return whole_; }
  // Being empty is not enough, because Broken empties the rest as well.
  bool AtEnd() const { return whole_ && rest_.empty(); }
  template <class T = bool>
  T Broken(T nothing = {}) {
    whole_ = false;
    // With nothing left, later reads give zeros and empty texts, so counts read after the damage
    // end their loops at once.
    rest_ = {};
    return nothing;
  }

 private:
  std::string_view rest_;
  bool whole_ = true;
};

void WriteOrigin(Writer& out, const Origin& origin, const std::map<const std::string*, std::uint32_t>& files) {
  out.Number(files.at(origin.file));
  out.Number(origin.line);
  out.Number(origin.offset);
}

// Writes depth first: the number of elements, then for each its tag, two origins, attributes and
// children. BodyReader::Elements reads in this same order, so the two must change together.
void WriteElements(Writer& out, const std::vector<Element>& elements,
                   const std::map<const std::string*, std::uint32_t>& files) {
  out.Number(static_cast<std::uint32_t>(elements.size()));
  for (const Element& element : elements) {
    out.Text(element.tag);
    WriteOrigin(out, element.Written(), files);
    WriteOrigin(out, element.Use(), files);
    const auto attributes = element.Attributes();
    out.Number(static_cast<std::uint32_t>(attributes.size()));
    for (const auto& [name, value] : attributes) {
      out.Text(name);
      out.Text(value);
    }
    WriteElements(out, element.children, files);
  }
}

// Every file that an origin among the elements names, numbered as it is first met, after those numbered already.
void NumberFiles(const std::vector<Element>& elements, std::map<const std::string*, std::uint32_t>& files,
                 std::vector<const std::string*>& in_order) {
  const auto number = [&](const Origin& origin) {
    // The next number is the length of in_order, so a file's number is also its index there. This
    // needs the map and the list to be equally long at the start. A file met before keeps its
    // number.
    if (files.try_emplace(origin.file, static_cast<std::uint32_t>(in_order.size())).second) {
      in_order.push_back(origin.file);
    }
  };
  for (const Element& element : elements) {
    number(element.Written());
    number(element.Use());
    NumberFiles(element.children, files, in_order);
  }
}

class BodyReader {
 public:
  BodyReader(std::string_view bytes, const std::vector<const std::string*>& files) : in_(bytes), files_(files) {}

  std::optional<std::vector<Element>> Read() {
    std::vector<Element> elements = Elements(0);
    // Bytes left over mean damage just as missing ones do, so the body must be used up exactly.
    if (!in_.AtEnd()) return std::nullopt;
    return elements;
  }

 private:
  std::vector<Element> Elements(int depth) {
    std::vector<Element> elements;
    if (depth > DEEPEST) return in_.Broken(std::move(elements));
    const std::uint32_t count = in_.Count();
    // Only the reservation is capped; a true count above 1024 still gets all its elements as the
    // vector grows.
    elements.reserve(std::min<std::uint32_t>(count, MOST_AHEAD));
    for (std::uint32_t index = 0; index < count && in_.Whole(); ++index) {
      const std::string_view tag = in_.Text();
      // The origins are read in statements of their own, because the order in which a call's
      // arguments are evaluated is not fixed. The same holds for the attribute's name below.
      const Origin written = ReadOrigin();
      const Origin use = ReadOrigin();
      Element& element = elements.emplace_back(tag, written, use);
      for (std::uint32_t attributes = in_.Count(); attributes > 0 && in_.Whole(); --attributes) {
        const std::string_view name = in_.Text();
        element.Add(name, std::string(in_.Text()));
      }
      // The children go into a vector of their own, so the reference to this element stays good
      // during the recursion.
      element.children = Elements(depth + 1);
    }
    return elements;
  }

  Origin ReadOrigin() {
    const std::uint32_t file = in_.Count();
    const std::uint32_t line = in_.Count();
    const std::uint32_t offset = in_.Count();
    // A file number past the list would index out of range, so it breaks the reader instead.
    if (file >= files_.size()) return in_.Broken(Origin{});
    return {files_[file], line, offset};
  }

  static constexpr std::uint32_t MOST_AHEAD = 1024;  // A damaged count must not reserve the whole memory.

  Reader in_;
  const std::vector<const std::string*>& files_;
};

// Opens each file once, with all that it imports, as a load does.
class Opener {
 public:
  explicit Opener(const Assets& assets) : assets_(assets) {}

  const Source& Open(const std::string& path, const Origin* importer) {
    if (const auto known = sources_.find(path); known != sources_.end()) return *known->second;
    // The importer is null only for the outermost path. The list is empty then, so the null
    // pointer is not reached.
    if (std::ranges::count(opening_, path) > 0) throw DataError(importer->Where(), '"' + path + "\" imports itself");
    const std::optional<std::string> file = assets_.FindFile(path + ".xml");
    if (!file) throw DataError(path + ".xml", "there is no such scene file");
    std::optional<std::string> bytes = ReadFile(*file);
    if (!bytes) throw DataError(*file, "cannot be read");
    // Taken before the bytes are moved into the source below.
    const std::uint64_t hash = HashOfBytes(*bytes);

    auto source = std::make_unique<Source>(path, *file, std::move(*bytes));
    opening_.push_back(path);
    for (const Source::Import& import : source->Imports()) source->Include(Open(import.path, &import.origin));
    opening_.pop_back();
    // Keyed by the address of the source's own file string, which stays put because sources_ holds
    // each Source by pointer.
    module_of_[&source->File()] = path;
    hash_of_[path] = hash;
    return *sources_.emplace(path, std::move(source)).first->second;
  }

  // An error thrown within Open leaves its chain of paths behind, and the next module would seem
  // to import itself. Sources that were fully opened are kept.
  void Forget() { opening_.clear(); }
  const std::string& ModuleOf(const std::string* file) const { return module_of_.at(file); }
  std::uint64_t HashOf(const std::string& path) const { return hash_of_.at(path); }

 private:
  const Assets& assets_;
  std::map<std::string, std::unique_ptr<Source>> sources_;
  std::map<const std::string*, std::string> module_of_;
  std::map<std::string, std::uint64_t> hash_of_;
  std::vector<std::string> opening_;
};

}  // namespace

// Used both when the form is made and when a scene file is loaded, so a change here stops stored
// hashes from matching. Takes 8 bytes at a time: 20 bytes give two whole words and a last one of 4
// bytes filled up with zeros.
std::uint64_t HashOfBytes(std::string_view bytes) {
  constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;
  const auto mix = [](std::uint64_t value) {
    value ^= value >> 32;
    value *= 0xD6E8FEB86659FD93;
    return value ^ (value >> 32);
  };
  // Starting from the length tells apart inputs that differ only in zero bytes at the end, which
  // the filling would make alike.
  std::uint64_t hash = bytes.size() * MULTIPLIER;
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = (hash ^ mix(word)) * MULTIPLIER;
  }
  std::uint64_t last = 0;
  std::memcpy(&last, bytes.data() + at, bytes.size() - at);
  return mix(hash ^ mix(last));
}

// Each early return leaves entries_ empty, so Find gives null for every path and the loader parses
// the scene files.
PreRead::PreRead(const std::string& file) : file_(std::make_unique<FileReader>(file)) {
  const std::optional<std::string> header = file_->Read(0, HEADER_SIZE);
  if (!header) return;
  Reader head(*header);
  const auto magic = head.Number<std::uint64_t>();
  const auto version = head.Count();
  const auto count = head.Count();
  const auto index_size = head.Number<std::uint64_t>();
  const auto size = head.Number<std::uint64_t>();
  // The stored total must equal the real size of the file, which catches one that was cut short.
  // The index must then fit in what follows the header, so the subtractions below cannot wrap.
  if (magic != MAGIC || version != VERSION || size != file_->Size() || index_size > size - HEADER_SIZE) return;
  std::optional<std::string> index = file_->Read(HEADER_SIZE, index_size);
  if (!index) return;
  // Stored in the member before reading, because the entries keep views into it.
  index_ = std::move(*index);

  const std::uint64_t bodies_at = HEADER_SIZE + index_size;
  Reader in(index_);
  std::unordered_map<std::string_view, Entry> entries;
  for (std::uint32_t left = count; left > 0 && in.Whole(); --left) {
    const std::string_view path = in.Text();
    Entry entry{.hash = in.Number<std::uint64_t>()};
    const auto body_at = in.Number<std::uint64_t>();
    entry.body_size = in.Number<std::uint64_t>();
    // Subtracts instead of adding, so huge stored numbers cannot wrap around. With 100 bytes of
    // bodies, one that begins at 60 may be at most 40 long.
    if (body_at > size - bodies_at || entry.body_size > size - bodies_at - body_at) return;
    entry.body_at = bodies_at + body_at;
    for (std::uint32_t imports = in.Count(); imports > 0 && in.Whole(); --imports) {
      const std::string_view import = in.Text();
      const std::uint32_t line = in.Count();
      entry.imports.push_back({import, line, in.Count()});
    }
    for (std::uint32_t files = in.Count(); files > 0 && in.Whole(); --files) entry.files.push_back(in.Text());
    // Make numbers the module's own file 0, so its path must come first in the list.
    if (entry.files.empty() || entry.files.front() != path) return;
    entries.emplace(path, std::move(entry));
  }
  // The entries are taken over all together, once the index has been read exactly to its end.
  if (in.AtEnd()) entries_ = std::move(entries);
}

PreRead::~PreRead() = default;

const PreRead::Entry* PreRead::Find(const std::string& module_path) const {
  const auto entry = entries_.find(module_path);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::optional<std::vector<Element>> PreRead::Body(const Entry& entry,
                                                  const std::vector<const std::string*>& files) const {
  // The bytes are kept by the entry's address after the first read, while the elements are built
  // anew on each call. The files must be in the order of entry.files, since origins are stored as
  // positions in that list.
  auto body = bodies_.find(&entry);
  if (body == bodies_.end()) {
    std::optional<std::string> bytes = file_->Read(entry.body_at, entry.body_size);
    if (!bytes) return std::nullopt;
    body = bodies_.emplace(&entry, std::move(*bytes)).first;
  }
  return BodyReader(body->second, files).Read();
}

PreRead::Made PreRead::Make(const Assets& assets, const std::vector<std::string>& module_paths) {
  Made made;
  Writer index;
  Writer bodies;
  std::uint32_t count = 0;
  Opener opener(assets);
  for (const std::string& path : module_paths) {
    opener.Forget();
    try {
      // Opening and expanding come before anything is written, so a module that fails there leaves
      // no half entry in the index.
      const Source& source = opener.Open(path, nullptr);
      const std::vector<Element> body = source.Expand();
      std::map<const std::string*, std::uint32_t> numbers{{&source.File(), 0}};
      std::vector<const std::string*> files{&source.File()};
      NumberFiles(body, numbers, files);

      index.Text(path);
      index.Number(opener.HashOf(path));
      // Counted from the first body, because the index is still growing and its final size is
      // unknown; the constructor adds the start of the bodies.
      const std::size_t body_at = bodies.Bytes().size();
      WriteElements(bodies, body, numbers);
      index.Number(static_cast<std::uint64_t>(body_at));  // From where the bodies begin.
      index.Number(static_cast<std::uint64_t>(bodies.Bytes().size() - body_at));
      index.Number(static_cast<std::uint32_t>(source.Imports().size()));
      for (const Source::Import& import : source.Imports()) {
        index.Text(import.path);
        index.Number(import.origin.line);
        index.Number(import.origin.offset);
      }
      index.Number(static_cast<std::uint32_t>(files.size()));
      // Module paths are stored, not file paths, as the loader looks its libraries up by module
      // path.
      for (const std::string* file : files) index.Text(opener.ModuleOf(file));
      ++count;
    } catch (const DataError&) {
      // One wrong module does not stop the others. It gets no entry, so a load parses it and meets
      // the error there.
      made.left_out.push_back(path);
    }
  }

  Writer whole;
  whole.Number(MAGIC);
  whole.Number(VERSION);
  whole.Number(count);
  whole.Number(static_cast<std::uint64_t>(index.Bytes().size()));
  // The header comes last because the count and both sizes are known only now.
  whole.Number(static_cast<std::uint64_t>(HEADER_SIZE + index.Bytes().size() + bodies.Bytes().size()));
  made.bytes = std::move(whole.Bytes()).append(index.Bytes()).append(bodies.Bytes());
  return made;
}

}  // namespace host
