// Standing up out of the ground over 128 frames while sliding along y; at
// the end the flyer takes off along heading 0xC000.
#include "game/enemies1/kr_ground_variants.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::ground_flyer;

void take_off(q7mem_t *board, uint32_t rec) {
  wr8(board, rec + EFFECT_ON, 0);
  wr32(board, rec + STATE_ROUTINE, TAKE_OFF);
  wr8(board, rec + FREE_OUTSIDE, SET);
  wr16(board, rec + HEADING, 0xC000);
  wr16(board, rec + COURSE, 0xC000);
  wr8(board, rec + PHASE, 128);
  const uint32_t s = rd32(board, rec + SPEED);
  wr32(board, rec + VEL_Y, uint32_t(-s));
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) - s);
}

// With the side byte clear the flyer sinks by 64 a frame to depth 0x8000.
// With it set, short of depth 0x6000 a speed of 1024 or more is kept as it
// is; a lower one gains 64, and any positive speed then loses 64 and moves
// the flyer.
void stand_up_depth(q7mem_t *board, uint32_t rec) {
  const uint32_t z = rd32(board, rec + POS_Z);
  if (!rd8(board, rec + SIDE)) {
    if (z <= 0x8000) wr32(board, rec + POS_Z, z + 64);
    return;
  }
  int32_t vz = int32_t(rd32(board, rec + VEL_Z));
  const bool short_of_band = int32_t(z - 0x6000) < 0;
  if (short_of_band && int32_t(uint32_t(vz) - 1024) >= 0) {
    wr32(board, rec + POS_Z, z + uint32_t(vz));
    return;
  }
  if (short_of_band) vz += 64;
  if (vz > 0) {
    vz -= 64;
    wr32(board, rec + POS_Z, z + uint32_t(vz));
  }
  wr32(board, rec + VEL_Z, uint32_t(vz));
}

}  // namespace

int Kr_03F19A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t phase = uint8_t(rd8(board, rec + PHASE) + 1);
  wr8(board, rec + PHASE, phase);
  if (phase & 0x80) {
    take_off(board, rec);
    return Kr_03F344(board, ctx);
  }
  stand_up_depth(board, rec);
  const uint32_t vy = rd32(board, rec + VEL_Y);
  const uint32_t new_vy = vy + uint32_t(int32_t(-(vy + rd32(board, rec + SPEED))) >> 5);
  wr32(board, rec + VEL_Y, new_vy);
  wr32(board, rec + POS_Y, rd32(board, rec + POS_Y) + new_vy);
  return Kr_03F436(board, ctx);
}
