// The turret's waiting state: it waits until its y word comes within reach
// of the level, then leaves the start to the interpreter.
#include "game/enemies2/kr_large_parts.h"

int Kr_051FC2(q7mem_t *m, tvn_ctx_t *c) {
  if (kr::large_parts::may_start(m, c)) return -1;
  return kr::rts(c);
}
