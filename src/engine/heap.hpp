// The heap never shrinks by itself: what it holds free goes back to the system when asked.
#pragma once

namespace brevik {

/// Gives the heap's free pages back to the system. Nothing under the sanitizers, whose heap is their own.
void giveBackFreeMemory();

}  // namespace brevik
