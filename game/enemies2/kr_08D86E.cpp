// The arm-carrying enemy's two-segment arm: elbow and hand offsets from the
// shoulder by the segments' lengths and angles, then the release of the
// parts it no longer wants and of the anchor.
#include "game/enemies2/kr_arm_carrier.h"
#include "game/objects/kr_angles.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::arm_carrier;

// The ROM's table subroutine, called from ret: the angle byte in D0 and D1,
// A0 the table, D0.w its word. Its return address stays below A7.
int16_t lookup(q7mem_t *board, tvn_ctx_t *ctx, uint32_t table, uint8_t angle, uint32_t ret) {
  wr32(board, ctx->a[7] - 4, ret);
  kr::b(ctx->d[1]) = angle;
  ctx->a[0] = table;
  const uint16_t v = rd16(board, table + 2u * angle);
  kr::w(ctx->d[0]) = v;
  return int16_t(v);
}

// (length x table word) >> shift, the product signed 16 x 16 -> 32.
inline uint32_t product(int16_t a, int16_t t, unsigned shift) { return uint32_t((int32_t(a) * t) >> shift); }

// Signals a linked part to let go and unlinks it.
void release(q7mem_t *board, uint32_t link_at) {
  wr8(board, rd32(board, link_at) + LINK_SIGNAL, 1);
  wr32(board, link_at, 0xFFFFFFFFu);
}

}  // namespace

int Kr_08D86E(q7mem_t *board, tvn_ctx_t *ctx) {
  using kr::angles::COSINE;
  using kr::angles::SINE;
  const uint32_t rec = ctx->a[4];
  const int16_t upper = int16_t(rd16(board, rec + UPPER_ARM_LENGTH));
  const int16_t fore = int16_t(rd16(board, rec + FOREARM_LENGTH));
  const uint8_t e1 = rd8(board, rec + UPPER_ARM_ELEVATION), a1 = rd8(board, rec + UPPER_ARM_AZIMUTH);
  const uint8_t e2 = rd8(board, rec + FOREARM_ELEVATION), a2 = rd8(board, rec + FOREARM_AZIMUTH);

  const uint32_t elbow_z = product(upper, lookup(board, ctx, SINE, e1, 0x08D87A), 6);
  wr32(board, rec + ELBOW_Z, elbow_z);
  const int16_t r1 = int16_t(product(upper, lookup(board, ctx, COSINE, e1, 0x08D88C), 6));
  const uint32_t elbow_x = product(r1, lookup(board, ctx, COSINE, a1, 0x08D8A0), 14) - 7680;
  wr32(board, rec + ELBOW_X, elbow_x);
  const uint32_t elbow_y = product(r1, lookup(board, ctx, SINE, a1, 0x08D8B8), 14) + 10240;
  wr32(board, rec + ELBOW_Y, elbow_y);
  wr32(board, rec + HAND_Z, elbow_z + product(fore, lookup(board, ctx, SINE, e2, 0x08D8D4), 6));
  const uint32_t reach = product(fore, lookup(board, ctx, COSINE, e2, 0x08D8EA), 6);
  ctx->d[2] = reach;
  const int16_t r2 = int16_t(reach);
  wr32(board, rec + HAND_X, elbow_x + product(r2, lookup(board, ctx, COSINE, a2, 0x08D8FE), 14));
  const uint32_t hand_y = elbow_y + product(r2, lookup(board, ctx, SINE, a2, 0x08D914), 14);
  wr32(board, rec + HAND_Y, hand_y);
  ctx->d[0] = hand_y;

  const bool lost = int16_t(rd16(board, rec + LOSS_COUNT)) > 3;
  const uint8_t flags = rd8(board, rec + PART_FLAGS);
  for (unsigned k = 0; k < 4; k++) {
    const uint32_t at = rec + PART_LINKS + 4 * k;
    if ((lost || !(flags >> k & 1)) && int32_t(rd32(board, at)) >= 0) release(board, at);
  }

  const uint32_t anchor = rd32(board, rec + ANCHOR_LINK);
  if (int32_t(anchor) < 0) return kr::rts(ctx);
  if (!lost) {
    kr::w(ctx->d[0]) = rd16(board, rec + PART_WORD) & 0xFF0F;
    const unsigned wanted = flags & 0xF;
    // The anchor goes with the body's last part.
    if (wanted != 1 && wanted != 2 && wanted != 4 && wanted != 8) return kr::rts(ctx);
  }
  if (rd16(board, anchor) == ANCHOR_TYPE) wr8(board, anchor + LINK_SIGNAL, 1);
  wr32(board, rec + ANCHOR_LINK, 0xFFFFFFFFu);
  return kr::rts(ctx);
}
