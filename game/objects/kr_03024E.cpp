// A free shot: the first free laser flies straight ahead without a lock,
// toward a point far up the screen, or toward the fixed target point while
// one is set.
#include "game/objects/kr_laser_record.h"
#include "game/objects/kr_player_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_03024E(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::laser;
  const uint32_t owner = ctx->a[4];
  const unsigned p = rd16(board, owner + player::NUMBER) == 0 ? 0 : 1;
  const int16_t last = int16_t(rd16(board, owner + player::LASER_COUNT) - 1);
  if (last < 0) return rts(ctx);
  const unsigned count = uint16_t(last) > COUNT - 1 ? COUNT : unsigned(last) + 1;
  for (unsigned k = 0; k < count; k++) {
    const uint32_t rec = record(p, k);
    if (rd16(board, rec + STATE) != 0) continue;
    wr16(board, rec + STATE, FLYING);
    wr16(board, rec + LOCK_NUMBER, 0);
    wr32(board, rec + TARGET, DUMMY_TARGET);
    wr32(board, rec + TARGET_SCREEN, FREE_SHOT_SCREEN);
    wr32(board, rec + TARGET_X, rd32(board, owner + player::POS_X));
    wr32(board, rec + TARGET_Y, FREE_SHOT_Y);
    wr32(board, rec + TARGET_Z, FREE_SHOT_Z);
    wr8(board, rec + FIRED, 0xFF);
    if (rd8(board, FIXED_TARGET) & 0x80) {
      for (uint32_t n = 0; n < 3; n++) wr32(board, rec + TARGET_X + 4 * n, rd32(board, FIXED_POINT + 4 * n));
      wr32(board, rec + TARGET, FIXED_MASK);
    }
    break;
  }
  return rts(ctx);
}
