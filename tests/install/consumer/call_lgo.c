/* Calls the installed engine: a wrong call code is refused with 99, and a run
   in a directory without NAMES.DAT stops on a runtime error (200 + n). */
#include <stdio.h>
#include <varko/lgo.h>

int main(void) {
  int refused = LGO(8000, 1);
  if (refused != 99) {
    fprintf(stderr, "LGO(8000, 1) returned %d, expected 99\n", refused);
    return 1;
  }
  int stopped = LGO(8001, 1);
  if (stopped <= 200 || stopped >= 300) {
    fprintf(stderr, "LGO(8001, 1) without NAMES.DAT returned %d, expected a runtime error\n", stopped);
    return 1;
  }
  printf("LGO answered %d and %d\n", refused, stopped);
  return 0;
}
