// Frees every hit spark.
#include "game/objects/kr_hit_sparks.h"
#include "native/kr_routines.h"

// Freeing a slot writes just its time word, 0xFFFF; the toggle restarts at 0.
int Kr_027AD8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::sparks;
  for (unsigned k = 0; k < SLOT_COUNT; k++) wr16(board, slot(k) + TIME, 0xFFFF);
  wr8(board, TOGGLE, 0);
  return kr::rts(ctx);
}
