// Arms the sound board's start-up sequence, unless it is already running.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t SOUND_RESTART = 0x4000A4;
constexpr uint32_t SOUND_RESTART_TIMER = 0x4000A6;

}  // namespace

int Kr_00141C(q7mem_t *board, tvn_ctx_t *ctx) {
  if (!(rd8(board, SOUND_RESTART) & 0x80)) {
    wr8(board, SOUND_RESTART, 0xFF);
    wr16(board, SOUND_RESTART_TIMER, 0);
  }
  return kr::rts(ctx);
}
