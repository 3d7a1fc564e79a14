/*
 * Has glibc's allocator hand unused heap memory back on request.
 */
#include "engine/heap.hpp"

#include <malloc.h>

namespace brevik {

void giveBackFreeMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
  malloc_trim(0);
#endif
}

}  // namespace brevik
