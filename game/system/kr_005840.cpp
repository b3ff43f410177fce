// Nine-step fade: the base fade word raised one level more every D0.w + 1
// frames, up to level 9, written to screen_fade with the fade forced. A task
// routine: it waits a frame at a time and goes on natively only as a task
// resumed in its own wait.
#include "game/system/kr_fade.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::fade;

constexpr uint16_t SAVES = D(1) | D(4) | D(5) | D(6) | D(7);
constexpr uint32_t RESUME = 0x005888;
constexpr uint16_t LEVELS = 9;

// DBF: the low word counts down, true until it passes 0.
bool dbf(uint32_t &r) {
  w(r) = uint16_t(r - 1);
  return uint16_t(r) != 0xFFFF;
}

}  // namespace

int Kr_005840(q7mem_t *board, tvn_ctx_t *ctx) {
  movem_push<4>(board, ctx, 7, SAVES);
  ctx->d[7] = 0;
  wr8(board, FADE_FORCE, 0xFF);
  // Level in D7.w, the frames left at it in D6.w; after each wait they are
  // the resumed task's.
  do {
    w(ctx->d[7]) = uint16_t(ctx->d[7] + 1);
    w(ctx->d[6]) = uint16_t(ctx->d[0]);
    do {
      wr16(board, SCREEN_FADE, raised(rd16(board, BASE_FADE), uint16_t(ctx->d[7])));
      bool here = false;
      KR_TRY(task::wait(board, ctx, 1, RESUME, here));
      if (!here || int32_t(ctx->d[7]) < 0) return -1;
    } while (dbf(ctx->d[6]));
  } while (int16_t(ctx->d[7]) < int16_t(LEVELS));
  movem_pop<4>(board, ctx, 7, SAVES);
  ctx->pc = pop32(board, ctx);  // back in the resumed task's caller
  return 0;
}
