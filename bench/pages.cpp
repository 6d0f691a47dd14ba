#include "bench/pages.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {
namespace {

struct Span {
  std::uintptr_t begin;
  std::uintptr_t end;
};

// The private mappings that may be written: those that a write copies.
std::vector<Span> WritableSpans() {
  std::vector<Span> spans;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, permissions;
    fields >> range >> permissions;
    if (permissions.size() < 4 || permissions[1] != 'w' || permissions[3] != 'p') continue;
    const std::size_t dash = range.find('-');
    spans.push_back(
        {std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
  }
  return spans;
}

}  // namespace

void OwnEveryPage() {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Read in full before the first write: writing may grow what the list is read into.
  const std::vector<Span> spans = WritableSpans();
  std::vector<unsigned char> there;
  for (const Span& span : spans) {
    const std::size_t pages = (span.end - span.begin) / page;
    there.assign(pages, 0);
    if (mincore(reinterpret_cast<void*>(span.begin), span.end - span.begin, there.data()) != 0) continue;
    for (std::size_t index = 0; index < pages; ++index) {
      if (!(there[index] & 1)) continue;
      auto* byte = reinterpret_cast<volatile unsigned char*>(span.begin + index * page);
      *byte = *byte;
    }
  }
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace bench
