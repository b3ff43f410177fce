// An armed laser waits as a lock marker on its target. Firing, a release
// by the target, the player's loss of the right to lock and the end of the
// wait are left to the interpreter.
#include "game/objects/kr_laser_drawing.h"

int Kr_0309DC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::laser;
  const uint32_t rec = ctx->a[4], owner = rd32(board, rec + OWNER);
  if ((rd8(board, rec + FIRED) & 0x80) || (rd8(board, owner + player::FIRE_FLAG) & 0x80) ||
      rd8(board, rec + RELEASE) != 0 || rd8(board, owner + player::NO_LOCK) != 0)
    return -1;
  const uint16_t state = uint16_t(rd16(board, rec + STATE) - 1);
  if (state == 0) return -1;
  wr16(board, rec + STATE, state);
  push32(board, ctx, RETURN_UNREAD);
  KR_TRY((target_sprite<sprite_kind::marker, coverage::every_list>(board, ctx)));
  KR_TRY(queue_sparks(board, ctx));
  return rts(ctx);
}
