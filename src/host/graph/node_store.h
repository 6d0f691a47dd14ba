// Where the objects of the tree are kept. A frame visits the objects that move, and painting and the pointer visit
// many more; each object lies apart from the others, so in ordinary memory nearly every one sits on a page of its own,
// and a frame that follows the drawing of the one before (which takes most of the processor's caches and its lists of
// pages) pays a walk of the page tables for each. Here they lie side by side in large blocks that the system may back
// with large pages, so that a whole chapter's objects take a few entries in those lists.
#pragma once

#include <cstddef>

namespace host::node_store {

// Room for one object of `size` bytes, aligned for the object; `Give` takes it back. Either may be called from any
// thread. Whatever is not of the store's one size comes from the ordinary heap.
void* Take(std::size_t size);
void Give(void* place, std::size_t size) noexcept;

// The bytes of objects that it holds now, so that a count of what the heap holds can count them too.
std::size_t BytesInUse();

}  // namespace host::node_store
