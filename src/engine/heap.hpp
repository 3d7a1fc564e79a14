// Large buffers go back to the system as soon as they are freed; what the rest of the heap holds free stays until
// asked for.
#pragma once

namespace brevik {

/// Gives the heap's free pages back to the system. Nothing under the sanitizers, whose heap is their own.
void giveBackFreeMemory();

}  // namespace brevik
