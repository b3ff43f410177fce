// Arms the sound board's start-up sequence, unless it is already running.
#include "game/system/kr_sound.h"
#include "native/kr_routines.h"

int Kr_00141C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::sound;
  if (!(rd8(board, RESTART) & 0x80)) {
    wr8(board, RESTART, 0xFF);
    wr16(board, RESTART_TIMER, 0);
  }
  return kr::rts(ctx);
}
