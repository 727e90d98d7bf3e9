#include "TqMemoryPools.h"

#include <malloc.h>

void tqShrinkAllPools()
{
    // The kit's object pool keeps its freed blocks for objects of their
    // size by design; the heap's free memory is what can go back.
    malloc_trim(0);
}
