/*
 * Turns the XML of a scene file into a tree of Elements in which each use of a template is
 * replaced by the template's body. The constructor notes the imports and defines the file's own
 * templates; imported files must be handed to Include before Expand runs, or their templates are
 * not found. Expand walks the body with an Expander, which makes a nested Expander for each use of
 * a template. The nested one works in the file that defines the template, so names and relative
 * paths there keep their meaning.
 */
#include "host/scene_file/source.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/data_error.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

// Depth keeps counting through the bodies of templates, so a template that uses itself ends in an
// error instead of endless recursion.
constexpr int MAX_NESTING = 64;

bool IsRelative(std::string_view path) { return path.starts_with("./") || path.starts_with("../"); }
bool IsDeclaration(const Element& element) { return element.tag == "standin" || element.tag == "absent"; }

void Append(std::vector<Element>& to, std::vector<Element> elements) {
  std::ranges::move(elements, std::back_inserter(to));
}

}  // namespace

// Expands the elements of one file's body, or of one use of a template.
class Source::Expander {
 public:
  explicit Expander(const Source& source) : loading_(source), source_(source) {}

  void ExpandChildren(pugi::xml_node parent, std::vector<Element>& out, int depth) {
    for (const pugi::xml_node node : parent.children()) {
      const std::string_view tag = node.name();
      // Only direct children of the root are skipped, the same ones that the constructor has read.
      // A template's body is walked at depth 1 or more, so nothing is skipped there.
      if (depth == 0 && (tag == "import" || tag == "template")) continue;
      if (tag == "children" && use_) {
        // The first <children/> takes all that the use contains, and a second one finds nothing
        // left. In the body of a file there is no use, and the tag is an element like others.
        Append(out, std::exchange(use_->children, {}));
      } else {
        Expand(node, out, depth + 1);
      }
    }
  }

 private:
  Expander(const Source& loading, const Source& source, Element& use)
      : loading_(loading), source_(source), use_(&use) {}

  void Expand(pugi::xml_node node, std::vector<Element>& out, int depth) {
    const Origin origin = source_.OriginOf(node);
    // Elements made by a template pass on the Use() of the element that called for it, so through
    // nested templates it stays the same.
    Element element(node.name(), origin, use_ ? use_->Use() : origin);
    if (node.type() != pugi::node_element) element.Fail("stray text");
    if (depth > MAX_NESTING) element.Fail("nested too deep; does a template use itself?");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // The parser keeps repeated attributes, so they have to be caught here.
      if (element.Has(attribute.name())) {
        element.Fail("the attribute \"" + std::string(attribute.name()) + "\" is given twice");
      }
      element.Add(attribute.name(), Evaluate(attribute.value(), element));
    }
    // Done before the template is looked up, so that the children of a use are expanded with the
    // templates and arguments of the place where they are written.
    ExpandChildren(node, element.children, depth);

    // A template means by a name what its own file means by it.
    const Template* used = source_.FindTemplate(element.tag);
    if (!used && &loading_ != &source_) used = loading_.FindTemplate(element.tag);
    if (!used) return out.push_back(std::move(element));
    // The results go straight into the same list, so a use may turn into no element, one or
    // several. The nested expander points to the local element, which outlives it.
    Expander(loading_, *used->source, element).FillIn(*used, out, depth);
  }

  void FillIn(const Template& used, std::vector<Element>& out, int depth) {
    // Arguments are added in the order of the parameters, so a default may name an earlier one:
    // with params="w=10 box='{w} {w}'" and neither given, box is "10 10". A value given as empty
    // still counts as given.
    for (const auto& [name, otherwise] : used.parameters) {
      std::optional<std::string> value = use_->TakeEvenIfEmpty(name);
      if (!value) value = otherwise ? Evaluate(*otherwise, *use_) : use_->Required(name);
      arguments_.emplace_back(name, std::move(*value));
    }
    // An index and not an iterator, since the list may reallocate as it grows. Elements before it
    // belong to earlier siblings.
    const auto made_before = std::ssize(out);
    ExpandChildren(used.body, out, depth);

    // Whatever the template did not use of the attributes and children goes to its first real
    // element. With only declarations there is none to take them, so nothing may be left over.
    const auto first = std::find_if_not(out.begin() + made_before, out.end(), IsDeclaration);
    if (first == out.end()) {
      use_->CheckAllTaken();
      use_->CheckChildless();
      return;
    }
    use_->PassAttributesTo(*first);
    Append(first->children, std::move(use_->children));
  }

  // A path is made whole where it is written, so it keeps its meaning when it is handed to another file's template.
  std::string Evaluate(std::string_view text, const Element& element) const {
    // Arguments go in before the path is resolved, so "./{icon}" works. From the folder
    // "scenes/hall", "./a|./b" becomes "scenes/hall/a|scenes/hall/b".
    std::string value = use_ ? Substitute(text, element) : std::string(text);
    if (!IsRelative(value)) return value;
    std::string paths;
    for (const std::string_view path : Split(value, '|')) paths += (paths.empty() ? "" : "|") + source_.Resolve(path);
    return paths;
  }

  std::string Substitute(std::string_view text, const Element& element) const {
    std::string value;
    while (true) {
      const std::size_t open = text.find('{');
      const std::size_t close = text.find('}', open);
      // Without an opening brace, or with one that is never closed, the rest is kept as it is.
      // Text put in from an argument is not searched again for braces.
      if (close == std::string_view::npos) return value.append(text);
      const std::string_view name = text.substr(open + 1, close - open - 1);
      const auto argument = std::ranges::find(arguments_, name, &Argument::first);
      if (argument == arguments_.end()) element.Fail("unknown parameter {" + std::string(name) + '}');
      value.append(text.substr(0, open)).append(argument->second);
      text.remove_prefix(close + 1);
    }
  }

  using Argument = std::pair<std::string_view, std::string>;

  // The file whose Expand was called; its templates are the fallback when source_ knows none of
  // that name.
  const Source& loading_;
  const Source& source_;    // Where the elements at hand are written.
  Element* use_ = nullptr;  // Null in the body of a file.
  std::vector<Argument> arguments_;
};

std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/')); }

std::string Resolve(std::string_view folder, std::string_view path) {
  if (!IsRelative(path)) return std::string(path);
  // From "a/b", "../c" gives "a/c", and "./c" gives "a/b/c".
  for (; IsRelative(path); path.remove_prefix(path.find('/') + 1)) {
    if (path.starts_with("../")) folder = FolderOf(folder);
  }
  return std::string(folder).append("/").append(path);
}

Source::Source(const std::string& path, const std::string& file, std::string bytes)
    : xml_(file, std::move(bytes), "scene"), folder_(FolderOf(path)) {
  for (const pugi::xml_node node : xml_.Root().children("import")) {
    imports_.push_back({Resolve(xml_.Required(node, "file")), OriginOf(node)});
  }
  for (const pugi::xml_node node : xml_.Root().children("template")) Define(node);
}

void Source::Define(pugi::xml_node definition) {
  const std::string name = xml_.Required(definition, "name");
  for (const pugi::xml_attribute attribute : definition.attributes()) {
    const std::string given = attribute.name();
    if (given != "name" && given != "params") {
      throw DataError(xml_.Where(definition), "unknown attribute \"" + given + "\" on <template>");
    }
  }

  // The template keeps the address of this Source and views into its XML, so a Source must stay
  // where it was built.
  Template defined{this, definition};
  for (const std::string_view word : Words(definition.attribute("params").value())) {
    // "x" has no default and must be given by each use, while "x=" has an empty default.
    const std::size_t equals = word.find('=');
    Template::Parameter& parameter = defined.parameters.emplace_back(Template::Parameter{word.substr(0, equals)});
    if (equals == std::string_view::npos) continue;
    const std::string_view value = word.substr(equals + 1);
    const bool quoted = value.size() >= 2 && value.front() == '\'' && value.back() == '\'';
    parameter.otherwise = quoted ? value.substr(1, value.size() - 2) : value;
  }
  // The key is a view, so it is taken from the XML, which lasts, and not from the local name.
  if (!templates_.emplace(definition.attribute("name").value(), std::move(defined)).second) {
    throw DataError(xml_.Where(definition), "duplicate template \"" + name + '"');
  }
}

// The file's own templates come first, then those of each included file in the order of Include,
// along with what that file includes in turn.
const Template* Source::FindTemplate(std::string_view name) const {
  if (const auto own = templates_.find(name); own != templates_.end()) return &own->second;
  for (const Source* included : included_) {
    if (const Template* found = included->FindTemplate(name)) return found;
  }
  return nullptr;
}

Origin Source::OriginOf(pugi::xml_node node) const {
  return {&xml_.File(), static_cast<std::uint32_t>(xml_.Line(node)), static_cast<std::uint32_t>(node.offset_debug())};
}

std::vector<Element> Source::Expand() const {
  std::vector<Element> body;
  Expander(*this).ExpandChildren(xml_.Root(), body, 0);
  return body;
}

}  // namespace host
