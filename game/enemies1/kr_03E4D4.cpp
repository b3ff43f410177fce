// A hidden gun flyer rides the ground scroll under the tiles until its
// timer runs out; then it turns its effect sprite on and waits for its row.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_flyer_draw.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::flyer_emergence;

constexpr uint32_t ROW_WAIT = 0x03E4F2, CLIMB = 0x03E60A;

// 0x03E51E: the flyer moves and is drawn in the air.
int hidden_move(q7mem_t *m, tvn_ctx_t *c) {
  note_lock(m, c->a[4]);
  kr::flyer_motion::move(m, c->a[4]);
  return kr::flyer_draw::in_air<kr::flyer_draw::IN_AIR>(m, c);
}

}  // namespace

int Kr_03E4D4(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  add32(board, rec + POS_Y, 0u - rd32(board, kr::camera::DY));
  const uint16_t timer = rd16(board, rec + TIMER);
  wr16(board, rec + TIMER, uint16_t(timer - 1));
  if (timer < 2) {
    wr8(board, rec + EFFECT_ON, SET);
    set_state(board, rec, ROW_WAIT);
    if (row_reached(board, rec)) {
      wr32(board, rec + SPEED, 0u - rd32(board, rec + VEL_Y));
      set_state(board, rec, CLIMB);
      return Kr_03E60A(board, ctx);
    }
    slow_fall(board, rec);
  }
  return hidden_move(board, ctx);
}
