// The timed generator's run: it holds its height against the scroll and
// sends one gun flyer from x = 0 along a heading picked at random from its
// half of the heading table; the run after the last child frees it.
#include "game/enemies1/kr_generators.h"
#include "game/objects/kr_angles.h"
#include "native/kr_routines.h"

using namespace kr::generator;

int Kr_03F832(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint16_t count = uint16_t(rd16(board, rec + COUNT) - 1);
  wr16(board, rec + COUNT, count);
  if (int16_t(count) < 0) {
    wr16(board, rec + TYPE, 0);
    return kr::rts(ctx);
  }
  // The scroll since the last run, by 1 + 1/4 + 1/8.
  const uint32_t camera_y = rd32(board, kr::camera::Y);
  const int32_t d = int32_t(camera_y - rd32(board, rec + ANCHOR_Y));
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) - (uint32_t(d) + uint32_t(d >> 2) + uint32_t(d >> 3)));
  wr32(board, rec + ANCHOR_Y, camera_y);

  const unsigned pick = ((rd16(board, kr::RNG_STATE + 2) + count) & 7) + 8 * (rd16(board, rec + VARIANT) & 1);
  const uint8_t h = uint8_t(rd16(board, HEADING_TABLE + 2 * pick));
  const int32_t cs = kr::angles::cosine(board, h), sn = kr::angles::sine(board, h);
  wr32(board, rec + VEL_X, uint32_t((cs >> 7) + (cs >> 8)));
  const uint32_t vy = uint32_t((sn >> 5) + (sn >> 6));
  wr32(board, rec + CHILD_VY, vy);
  wr32(board, rec + VEL_Y, vy);

  wr32(board, rec + CHILD_X, 0);
  spawn(board, ctx, 0, rd32(board, rec + POS_Y), CHILD_Y, GUN_FLYER, 0);
  if (const uint32_t child = ctx->a[1]) {
    if (count == 0) wr8(board, child + ITEM, rd8(board, rec + ITEM));
    wr32(board, child + CHILD_START_ROW, camera_y);
    wr16(board, child + CHILD_PHASE, rd16(board, rec + CHILD_PHASE));
    wr8(board, child + CHILD_SIDE, rd8(board, rec + CHILD_SIDE));
    const uint16_t heading = rd16(board, rec + HEADING);
    wr16(board, child + HEADING, heading);
    wr16(board, child + CHILD_GUN_ANGLE, heading);
    wr32(board, child + VEL_X, rd32(board, rec + VEL_X));
    wr32(board, child + VEL_Y, rd32(board, rec + VEL_Y));
    wr32(board, rec + VEL_Z, 0);
  }
  wr16(board, rec + SPAWN_WORD, rd16(board, rec + INTERVAL));
  wr32(board, rec + STATE_ROUTINE, TIMED_RUN);
  return kr::rts(ctx);
}
