/*
 * Checks where Node objects are placed when they are made and freed in bulk: aligned, not
 * overlapping, in freed places again, and counted by BytesInUse. One test does this in steps that
 * build on each other, since each starts from the nodes the last one left. Byte counts are
 * compared with the one taken at the start, so nodes that already exist do not matter.
 */
#include "host/graph/node_store.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/graph/node.h"

namespace host {
namespace {

using testing::IsSubsetOf;

// More than one block holds, so that a new block is begun on the way.
constexpr std::size_t MANY = 2 * ((std::size_t{2} << 20) / sizeof(Node)) + 17;

// Under a sanitizer every object comes from the heap.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool KEEPS_BLOCKS = false;
#else
constexpr bool KEEPS_BLOCKS = true;
#endif

// The name is too long for the usual small-string buffer, so each node also owns heap memory that
// must survive its neighbours' coming and going.
std::string NameOf(std::size_t index) { return "object number " + std::to_string(index) + ", with a long name"; }

TEST(NodeStoreTest, ObjectsNeverShareAPlaceAndAFreedPlaceIsTakenAgain) {
  const std::size_t before = node_store::BytesInUse();
  std::vector<std::unique_ptr<Node>> nodes;
  for (std::size_t index = 0; index < MANY; ++index)
    nodes.push_back(std::make_unique<Node>(Kind::Picture, NameOf(index)));
  // The set is sorted, so comparing neighbours in it is enough to find an overlap among all the
  // nodes.
  std::set<std::uintptr_t> places;
  for (const auto& node : nodes) {
    const auto place = reinterpret_cast<std::uintptr_t>(node.get());
    EXPECT_EQ(place % alignof(Node), 0u);
    places.insert(place);
  }
  // Stops the test if two nodes share a place; the loop below also needs a set that is not empty.
  ASSERT_EQ(places.size(), MANY);
  for (auto one = places.begin(), other = std::next(one); other != places.end(); ++one, ++other) {
    EXPECT_GE(*other - *one, sizeof(Node));
  }
  if (KEEPS_BLOCKS) {
    EXPECT_EQ(node_store::BytesInUse(), before + MANY * sizeof(Node));
  }

  // Every other one goes, and as many come in their place.
  std::set<std::uintptr_t> freed;
  for (std::size_t index = 0; index < MANY; index += 2) {
    freed.insert(reinterpret_cast<std::uintptr_t>(nodes[index].get()));
    nodes[index].reset();
  }
  if (KEEPS_BLOCKS) {
    // MANY is odd, and the even indices go: of 19 nodes, 10 would be freed and 19 / 2 = 9 left.
    EXPECT_EQ(node_store::BytesInUse(), before + (MANY / 2) * sizeof(Node));
  }
  std::set<std::uintptr_t> taken;
  for (std::size_t index = 0; index < MANY; index += 2) {
    // The other kind marks the newcomers, so the last loop can tell that neither they nor the old
    // nodes were overwritten.
    nodes[index] = std::make_unique<Node>(Kind::Area, NameOf(index));
    taken.insert(reinterpret_cast<std::uintptr_t>(nodes[index].get()));
  }
  if (KEEPS_BLOCKS) {
    EXPECT_THAT(taken, IsSubsetOf(freed));
  }
  for (std::size_t index = 0; index < MANY; ++index) {
    ASSERT_EQ(nodes[index]->name, NameOf(index));
    ASSERT_EQ(nodes[index]->kind, index % 2 == 0 ? Kind::Area : Kind::Picture);
  }
  nodes.clear();
  // Holds in either kind of build, as nothing made here is left.
  EXPECT_EQ(node_store::BytesInUse(), before);
}

}  // namespace
}  // namespace host
