/* The exported entry point is callable from C: a wrong call code is refused. */
#include <stdio.h>

#include "engine/lgo.h"

int main(void) {
  int result = LGO(8000, 1);
  if (result != 99) {
    fprintf(stderr, "LGO(8000, 1) returned %d, expected 99\n", result);
    return 1;
  }
  return 0;
}
