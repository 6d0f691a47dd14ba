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

// Makes a span's pages large at once, where the system can (Linux 6.1 on); older C libraries have no name for it.
constexpr int COLLAPSE = 25;

struct Span {
  std::uintptr_t begin;
  std::uintptr_t end;
  // The program asked for large pages there, and had some when the copy was made.
  bool large = false;
};

// The private mappings that may be written: those that a write copies.
std::vector<Span> WritableSpans() {
  std::vector<Span> spans;
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool writable = false;
  std::size_t large_kb = 0;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "AnonHugePages:") {
      fields >> large_kb;
    } else if (first == "VmFlags:") {
      bool advised = false;
      for (std::string flag; fields >> flag;) advised = advised || flag == "hg";
      if (writable) spans.back().large = advised && large_kb > 0;
    } else if (const std::size_t dash = first.find('-'); dash != std::string::npos && !first.ends_with(':')) {
      std::string permissions;
      fields >> permissions;
      writable = permissions.size() >= 4 && permissions[1] == 'w' && permissions[3] == 'p';
      large_kb = 0;
      if (writable) {
        spans.push_back(
            {std::stoull(first.substr(0, dash), nullptr, 16), std::stoull(first.substr(dash + 1), nullptr, 16)});
      }
    }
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
    // The first write to a large page that the copy shares splits it into small ones, which the game's never are.
    if (span.large) madvise(reinterpret_cast<void*>(span.begin), span.end - span.begin, COLLAPSE);
  }
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

}  // namespace bench
