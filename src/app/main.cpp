#include "app/Application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Big short-lived buffers (a scene's meshes as they are built, sounds as they are made) come
  // from the system and go straight back to it when freed. Left to itself the allocator raises
  // this bar after the first big free and keeps later ones in its pools: megabytes that no one
  // uses, held at the memory peak.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  return tw::runApplication(argc, argv);
}
