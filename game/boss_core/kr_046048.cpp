// The exploded left gun's last frames.
#include "game/boss_core/kr_boss_guns.h"
#include "native/kr_routines.h"

int Kr_046048(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::boss::guns;
  return last_frames(board, ctx);
}
