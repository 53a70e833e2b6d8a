#pragma once

namespace plumwick {

// Sets the allocator up for a game that decodes and drops pictures of a few megabytes: their memory is used
// again rather than given back and faulted in anew, and the decoding threads keep no heaps of their own.
void tuneHeap();

} // namespace plumwick
