// The credit screen's frame: the screen flash, the credit text and count,
// then a frame's wait, after which the task goes on in the interpreter.
#include "game/system/kr_players.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t FLASH_RETURN = 0x008930, DISPLAY_RETURN = 0x008938;
constexpr uint16_t DISPLAY_SAVES = D(0) | D(1) | A(0) | A(1);
constexpr uint32_t CREDIT_TEXT = 0x0055B0, CREDIT_CELL = 0x61C602;  // the text follows its print call
constexpr uint16_t CREDIT_ATTR = 0x4400;
constexpr uint32_t CREDIT_COUNT = 0x402265, COUNT_CELL = 0x61C680, COUNT_RETURN = 0x0055CA;
constexpr uint16_t COUNT_ATTR = 0x4600;
constexpr uint32_t WAIT_RESUME = 0x0055DC;

// The count byte as two small digits, high digit first, D2.w kept.
void print_count(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, COUNT_RETURN);
  push16(m, c, uint16_t(c->d[2]));
  const uint8_t count = rd8(m, CREDIT_COUNT);
  c->a[0] = COUNT_CELL;
  for (uint8_t digit : {uint8_t(count >> 4), uint8_t(count & 0x0F)}) {
    b(c->d[1]) = rd8(m, text::SMALL_DIGITS + digit);
    text::put_small(m, c);
  }
  w(c->d[2]) = pop16(m, c);
  c->a[7] += 4;
}

// Shows the credits, counts D0.w down and waits a frame unless it ran out.
int credit_display(q7mem_t *m, tvn_ctx_t *c) {
  movem_push<4>(m, c, 7, DISPLAY_SAVES);
  w(c->d[1]) = CREDIT_ATTR;
  KR_TRY(players::print_inline(m, c, CREDIT_TEXT, CREDIT_CELL));
  w(c->d[1]) = COUNT_ATTR;
  print_count(m, c);
  movem_pop<4>(m, c, 7, DISPLAY_SAVES);
  w(c->d[0]) = uint16_t(c->d[0] - 1);
  if (int16_t(c->d[0]) < 0) return rts(c);
  push16(m, c, 1);
  return call(m, c, WAIT_RESUME, Kr_0014F2);
}

}  // namespace

int Kr_008926(q7mem_t *board, tvn_ctx_t *ctx) {
  push32(board, ctx, ctx->d[0]);
  push32(board, ctx, ctx->d[7]);
  KR_TRY(call(board, ctx, FLASH_RETURN, Kr_005950));
  ctx->d[0] = 1;
  KR_TRY(call(board, ctx, DISPLAY_RETURN, credit_display));
  // The display waits on its first frame: the pass has gone on with a task
  // there, this one or another, which the interpreter carries on.
  return ctx->pc == WAIT_RESUME ? -1 : 0;
}
