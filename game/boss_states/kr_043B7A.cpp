// The second phase's wait for the guns: once the gun still on the body is
// back (attached, or its flight done), or both guns are lost, every part
// still whole is handed its second-phase routine and the descent's hold
// begins.
#include "game/boss_states/kr_boss_late_parts.h"
#include "game/boss_states/kr_boss_state_tail.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::boss;
using namespace kr::boss::states;

constexpr uint32_t HOLD_STATE = 0x043BDC;
constexpr uint16_t HOLD_FRAMES = 80;

// The re-arm: each part's give-routine step, in this order.
constexpr struct {
  uint32_t slot, routine, ret;
} REARM[] = {{LEFT_GUN, 0x046056, 0x043BAE},      {RIGHT_GUN, 0x046852, 0x043BB6},
             {LEFT_SHOULDER, 0x046E38, 0x043BBE}, {RIGHT_SHOULDER, 0x047422, 0x043BC6},
             {LEFT_ARM, 0x0476BA, 0x043BCE},      {RIGHT_ARM, 0x047936, 0x043BD6}};

// While it waits the boss still glides below the plane with its right parts
// let go and its side parts behind it.
int boss_finish_43b7a_part(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  switch (routine) {
    case 0x046852: return late::right_gun_release(m, c);
    case 0x047422: return Kr_047422(m, c);
    case 0x047936: return Kr_047936(m, c);
    case 0x047A70: return late::side_below<kr::sides::LEFT>(m, c);
    case 0x047C96: return late::side_below<kr::sides::RIGHT>(m, c);
    default: return -1;
  }
}

int boss_finish_43b7a(q7mem_t *m, tvn_ctx_t *c) {
  if (rd32(m, c->a[4] + kr::object::POS_Z) == 0) return -1;
  return tail<carries<MODE_GLIDE>, boss_finish_43b7a_part>(m, c);
}

}  // namespace

int Kr_043B7A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  uint32_t watched = 0;
  if (int16_t(rd16(board, rec + LEFT_GUN + PART_HP)) >= 0)
    watched = LEFT_GUN;
  else if (int16_t(rd16(board, rec + RIGHT_GUN + PART_HP)) >= 0)
    watched = RIGHT_GUN;
  if (watched) {
    const uint16_t status = rd16(board, rec + watched + PART_STATUS);
    kr::w(ctx->d[0]) = status;
    if (status != ATTACHED && status != FLIGHT_DONE) return boss_finish_43b7a(board, ctx);
  }
  wr32(board, rec + kr::object::STATE_ROUTINE, HOLD_STATE);
  // Six calls of the same depth: one stack word takes each return address.
  for (const auto &r : REARM) {
    wr32(board, ctx->a[7] - 4, r.ret);
    ctx->a[0] = r.routine;
    if (int16_t(rd16(board, rec + r.slot + PART_HP)) >= 0) wr32(board, rec + r.slot + PART_ROUTINE, r.routine);
  }
  wr16(board, rec + STATE_TIMER, HOLD_FRAMES - 1);
  return boss_finish_43b7a(board, ctx);
}
