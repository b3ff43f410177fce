// The carrier's state once it has climbed: the open phase only.
#include "game/enemies2/kr_carrier.h"

int Kr_04EA80(q7mem_t *m, tvn_ctx_t *c) {
  return kr::carrier::state<false, kr::carrier::kills::by_shots>(m, c);
}
