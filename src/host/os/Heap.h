#pragma once

namespace plumwick {

// Sets the allocator up for a game that decodes and drops pictures of a few megabytes: their memory is used
// again rather than given back and faulted in anew, and the decoding threads keep no heaps of their own.
void tuneHeap();

// Hands the free pages inside the heap back to the system. After a screen has gone, they would otherwise stay
// with the game, in holes that the next screen's pictures do not fit exactly.
void returnFreeHeap();

} // namespace plumwick
