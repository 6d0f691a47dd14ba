// What a forked copy of the process pays that the process itself never would.
#pragma once

namespace bench {

// A copy shares every page with its parent until it first writes to it, and then the kernel copies the page: a fault
// that a running game paid once, long ago, if ever. So each page of the copy's own memory that is there (its heap,
// stacks and data, as far as they are in memory) is written once, with what it holds, and becomes the copy's own.
// A page that is not yet there is left alone: the game would fault that in as well. Where the game asked for large
// pages and had them, the copy's own are made large again. Only for a copy with one thread.
void OwnEveryPage();

// Faults that the process has taken so far, those that copied or filled a page without reading a file.
long MinorFaults();

}  // namespace bench
