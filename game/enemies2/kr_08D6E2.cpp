// The arm-carrying enemy's stance: the selector follows the extension, and
// the stance steps by it whenever the stance timer runs out.
#include "game/enemies2/kr_arm_carrier.h"
#include "native/kr_routines.h"

int Kr_08D6E2(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const uint32_t rec = ctx->a[4];
  const uint16_t mode = rd16(board, rec + EXTENSION_MODE);
  kr::w(ctx->d[0]) = mode;
  if (mode != 0) {
    const int16_t count = int16_t(rd16(board, rec + EXTENSION_COUNT));
    if (mode == 2 || (mode == 3 && count <= 8))
      wr16(board, rec + STANCE_SELECTOR, 0);
    else if (mode != 3 && count > 7)
      wr16(board, rec + STANCE_SELECTOR, 1);
  }
  const int16_t timer = int16_t(rd16(board, rec + STANCE_TIMER));
  if (timer >= 0) {
    wr16(board, rec + STANCE_TIMER, uint16_t(timer - 1));
    return kr::rts(ctx);
  }
  uint16_t s = rd16(board, rec + STANCE_SELECTOR);
  if (s > 2) {
    ctx->d[0] = 0;
    s = 0;  // the first delay, and a step down
  } else {
    kr::w(ctx->d[0]) = s;
  }
  const uint16_t delay = rd16(board, STANCE_DELAYS + 2u * s);
  const int stance = int16_t(rd16(board, rec + ARM_STANCE));
  int next;
  if (s == 0)
    next = stance - 1 < 0 ? 0 : stance - 1;
  else
    next = stance + 1 <= 3 ? stance + 1 : (s == 1 ? 3 : 2);
  wr16(board, rec + ARM_STANCE, uint16_t(next));
  wr16(board, rec + STANCE_TIMER, uint16_t(delay - 1));
  return kr::rts(ctx);
}
