// The ordinary explosion's first frame: flattened onto the player plane, a
// volley of debris when the shared timer runs out, a sprite set by the
// direction of its motion, then the flat effect. A frame whose sound would
// be sent is left to the interpreter.
#include "game/objects/kr_explosions.h"
#include "game/objects/kr_script_effects.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SCRIPT = 0x3BA8B;
constexpr uint32_t SETS_BY_DIRECTION = 0x3B54C;  // sixteen longs; 16: no motion
constexpr uint16_t SLOW = 16;

// The sprite set from the direction of the motion, the set at 16 when it
// hardly moves.
int choose_set(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->d[0] = uint32_t(int32_t(rd32(m, rec + object::VEL_X)) >> 5);
  c->d[1] = uint32_t(int32_t(rd32(m, rec + object::VEL_Y)) >> 5);
  c->d[2] = c->d[3] = 0;
  KR_TRY(call(m, c, 0x3B4D8, Kr_00A6EA));
  uint32_t index = SLOW;
  if (uint16_t(c->d[1]) > SLOW) {
    index = (uint8_t(c->d[0] + 8) >> 2) & 0x3C;
    w(c->d[0]) = uint16_t(index);
  }
  wr32(m, rec + effects::FRAME_SET, rd32(m, SETS_BY_DIRECTION + index));
  return 0;
}

}  // namespace

int Kr_03AD4A(q7mem_t *board, tvn_ctx_t *ctx) {
  if (sound::gate_passes(board)) return -1;
  KR_TRY(explosions::request_sound<>(board, ctx, 0x3AD54));
  const uint32_t rec = ctx->a[4];
  wr32(board, rec + object::POS_Z, 0);
  wr32(board, rec + object::VEL_Z, 0);
  if (explosions::debris_due(board, 1)) KR_TRY(call(board, ctx, 0x3AD8C, explosions::volley));
  wr32(board, rec + effects::FRAME_SCRIPT, SCRIPT);
  KR_TRY(choose_set(board, ctx));
  wr32(board, rec + object::STATE_ROUTINE, effects::FLAT_STEP);
  return effects::flat_step(board, ctx);
}
