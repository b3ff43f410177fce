// The gun flyer pops up out of the tiles to the player plane along the
// rest of its depth arc, then takes aim at the nearer player. Locked on
// meanwhile, it escapes instead.
#include <initializer_list>

#include "game/backgrounds/kr_camera.h"
#include "game/enemies1/kr_flyer_emergence.h"
#include "game/objects/kr_nearer_player.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::flyer_emergence;

constexpr uint32_t POPPED = 0x03E834;

// On the player plane: the target, twice the speed upward, facing down the
// screen, then off toward the side the flyer is not on.
int pop_out(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  set_state(m, rec, POPPED);
  KR_TRY(kr::target::sKr_03A8EA(m, c, 0x3E6B6));
  wr32(m, rec + TARGET, c->a[1]);
  const uint32_t speed = rd32(m, rec + SPEED);
  wr32(m, rec + VEL_Y, 0u - speed);
  wr32(m, rec + SPEED, 2 * speed);
  for (uint32_t angle : {HEADING, COURSE, GUN_ANGLE}) wr16(m, rec + angle, 0xC000);
  wr32(m, rec + POS_Z, 0);
  wr32(m, rec + VEL_Z, 0);
  wr16(m, rec + SPRITE_ATTR, rd8(m, rec + SPAWN_COLOURS) ? 56 : 28);
  wr16(m, rec + TIMER, 24);
  const bool left = minus(rd32(m, rec + POS_X), rd32(m, kr::camera::X)) < 0;
  wr16(m, rec + COURSE, left ? 0x5000 : 0x3000);
  wr8(m, rec + POP_SIDE, left ? SET : 0);
  return Kr_03E834(m, c);
}

}  // namespace

int Kr_03E68A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + LOCKED) || rd8(board, rec + WAS_LOCKED)) return sKr_03E982(board, ctx);
  const uint8_t phase = uint8_t(rd8(board, rec + PHASE) + 1);
  if (phase >= 128) return pop_out(board, ctx);
  wr8(board, rec + PHASE, phase);
  rise_depth(board, ctx, phase, 0x3E732);
  const int32_t dy = arc_step(board, ctx, phase, 0x3E750);
  add32(board, rec + POS_Y, uint32_t(dy));
  wr32(board, rec + VEL_Y, uint32_t(dy));
  return Kr_03F436(board, ctx);
}
