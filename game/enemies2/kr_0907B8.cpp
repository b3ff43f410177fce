// A type-11 projectile from the arm-carrying enemy's body; the enemy keeps
// no link to it.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "native/kr_routines.h"

int Kr_0907B8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::arm_carrier;
  const place p = position(board, ctx->a[4]);
  ctx->d[0] = p.x;
  ctx->d[1] = p.y;
  ctx->d[2] = p.z - 256;
  kr::w(ctx->d[3]) = 11;
  ctx->d[4] = 0;
  kr::pools::allocate_call(board, ctx, 0x0907D0, kr::pools::PROJECTILES);
  return kr::rts(ctx);
}
