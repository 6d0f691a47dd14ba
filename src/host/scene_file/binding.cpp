/*
 * Parses a binding once, when it is bound, into a list of operations with their arguments, so that
 * a wrong name or bracket fails at the element and not when the event comes. The handler then runs
 * the calls in the order written, each with the sender of that event.
 */
#include "host/scene_file/binding.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/operations.h"
#include "host/scene_file/element.h"
#include "host/scene_file/words.h"

namespace host {
namespace {

struct BoundCall {
  Operations::Operation operation;
  Call call;
};

BoundCall BindCall(std::string_view text, const Operations& operations, const Element& element) {
  const std::size_t open = text.find('(');
  std::string_view arguments;
  // In "GotoRm(rm_pier)" the bracket is at 6 and the size is 15, which leaves 15 - 6 - 2 = 7
  // characters between the brackets.
  if (open != std::string_view::npos) arguments = text.substr(open + 1, text.size() - open - 2);
  if (text.ends_with(')') != (open != std::string_view::npos) || arguments.find_first_of("()") != std::string::npos) {
    element.Fail("malformed binding \"" + std::string(text) + '"');
  }

  const std::string name(Trim(text.substr(0, open)));
  const Operations::Operation* operation = operations.Find(name);
  if (!operation) element.Fail("unknown operation \"" + name + '"');

  BoundCall bound{*operation, {.where = element.Use().Where()}};
  // Empty brackets give no arguments, as no brackets do, rather than a single empty one.
  if (!Trim(arguments).empty()) {
    bound.call.arguments.reserve(static_cast<std::size_t>(std::ranges::count(arguments, ',')) + 1);
    ForEachPiece(arguments, ',', [&](std::string_view argument) { bound.call.arguments.emplace_back(argument); });
  }
  return bound;
}

}  // namespace

Handler Bind(std::string_view binding, const Operations& operations, const Element& element) {
  auto calls = std::make_shared<std::vector<BoundCall>>();
  calls->reserve(static_cast<std::size_t>(std::ranges::count(binding, ';')) + 1);
  ForEachPiece(binding, ';', [&](std::string_view text) {
    if (!text.empty()) calls->push_back(BindCall(text, operations, element));
  });
  // Copies of the handler share this one list.
  return [calls = std::move(calls)](const std::string& sender) {
    for (const BoundCall& bound : *calls) bound.operation({sender, bound.call.arguments, bound.call.where});
  };
}

}  // namespace host
