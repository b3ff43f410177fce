// Full fade: screen_fade fully faded and forced, then a wait of D1.w frames.
// A task routine: only the part before the wait runs natively; a task
// resumed in this wait goes on interpreted.
#include "game/system/kr_fade.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint16_t SAVES = D(1) | D(4) | D(5) | D(6) | D(7);
constexpr uint32_t RESUME = 0x0058D2;
constexpr uint32_t FULL_FADE_MARK = 0x80000000;  // D7: the full fade, not a level

}  // namespace

int Kr_0058AE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::fade;
  movem_push<4>(board, ctx, 7, SAVES);
  ctx->d[7] = FULL_FADE_MARK;
  wr16(board, SCREEN_FADE, FULL_FADE);
  wr8(board, FADE_FORCE, 0xFF);
  bool here = false;
  KR_TRY(task::wait(board, ctx, uint16_t(ctx->d[1]), RESUME, here));
  return here ? -1 : 0;
}
