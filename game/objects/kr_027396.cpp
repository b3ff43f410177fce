// Frees every player shot and starts the shot counters over.
#include "game/objects/kr_player_shots.h"
#include "native/kr_routines.h"

int Kr_027396(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::shots;
  for (unsigned p = 0; p < 2; p++) {
    for (unsigned k = 0; k < SLOT_COUNT; k++) wr16(board, slot(p, k) + STEP, 0xFFFF);
    wr16(board, COUNTER[p], 0);
  }
  wr8(board, SOUND_STRENGTH, NO_SHOT);
  return kr::rts(ctx);
}
