// The side fighter's weave: 128 frames of depth and height oscillation
// along the cosine, broken off into an evasion when a laser has locked on;
// at its end the fighter takes the nearer player as its target and turns
// to aim at it.
#include "game/enemies1/kr_fighter_ticks.h"
#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"

using namespace kr::side_fighter;

namespace {

constexpr uint8_t LOOP_UP_TO = 48;  // later alerts drop instead
constexpr int32_t WEAVE_DEPTH = 0x3F00;

// The end of the weave, and the tick that removes the fighter at the
// screen edge and leaves a due volley to the interpreter.
int end_of_weave(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  const int32_t d = int32_t(0u - rd32(m, rec + SPEED));
  wr32(m, rec + VEL_Y, uint32_t(d >> 1) + uint32_t(d >> 2));
  set_state(m, rec, AIM);
  wr16(m, rec + SPRITE_ATTR, rd8(m, rec + ITEM) ? 60 : 28);
  wr16(m, rec + TIMER, 6);
  wr16(m, rec + HEADING, FACING_UP);
  wr16(m, rec + COURSE, FACING_UP);
  wr32(m, rec + POS_Z, 0);
  wr32(m, rec + VEL_Z, 0);
  KR_TRY(kr::target::sKr_03A8EA(m, c, kr::RETURN_UNREAD));
  wr32(m, rec + TARGET, c->a[1]);
  KR_TRY((tick_040B5A<at_edge::remove, due_volley::give_up>(m, c)));
  return kr::rts(c);
}

}  // namespace

int Kr_040272(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t before = rd8(board, rec + WEAVE);
  if (rd8(board, rec + ALERT) != 0) return before <= LOOP_UP_TO ? Kr_04063C(board, ctx) : Kr_04078C(board, ctx);
  const uint8_t n = uint8_t(before + 1);
  wr8(board, rec + WEAVE, n);
  if (n & 0x80) return end_of_weave(board, ctx);

  const int16_t t = kr::angles::cosine(board, n);
  const int32_t z = t + WEAVE_DEPTH < 0 ? 0 : t + WEAVE_DEPTH;
  wr32(board, rec + VEL_Z, uint32_t(z - field(board, rec, POS_Z)));
  wr32(board, rec + POS_Z, uint32_t(z));
  const int32_t p = int32_t(int8_t(t >> 8)) * int16_t(rd16(board, rec + SPEED_WORD));
  const int32_t step = (p >> 7) + (p >> 8);
  add_to(board, rec, POS_Y, step);
  wr32(board, rec + VEL_Y, uint32_t(step));
  add_to(board, rec, POS_X, field(board, rec, VEL_X));
  KR_TRY(weave_draw(board, ctx));
  return kr::rts(ctx);
}
