// The engine: its animation, the zoomed frame, the lock-on test of its
// point, the anchored frame and, every other frame, the glow.
#include "game/enemies2/kr_hatch_carrier.h"

// Draws the engine in passes that share the record's scratch fields: the zoom that the first pass
// leaves in D4 is saved there with the frame number, and both are reloaded for the anchored pass.
// Position and attributes are read again before a pass because the registers are reused in
// between. While the engine is held early on, the routine returns before any state changes.
int Kr_05F388(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::hatch_carrier;
  const uint32_t rec = ctx->a[4];
  if (rd8(board, rec + ENGINE_HELD) != 0 && int16_t(rd16(board, rec + ENGINE_HOLD)) < 24) return rts(ctx);
  wr8(board, rec + ENGINE_FRAMES, uint8_t(rd8(board, rec + ENGINE_FRAMES) + 1));
  ctx->d[5] = 0;
  const int16_t n = int16_t(rd16(board, rec + ENGINE_COUNTER) + 1);
  wr16(board, rec + ENGINE_COUNTER, uint16_t(n));
  // Counts below 6 and the wrap at 48 keep frame 0, from the D5 cleared above.
  if (n >= 48)
    wr16(board, rec + ENGINE_COUNTER, 0);
  else if (n >= 6)
    engine_frame(ctx, uint16_t(n));
  wr16(board, rec + SCRATCH_FRAME, uint16_t(ctx->d[5] & 7));

  const uint32_t y = rd32(board, rec + ENGINE_Y), z = rd32(board, rec + ENGINE_Z);
  ctx->d[3] = rd32(board, rec + SCRATCH_ATTR);
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = y;
  ctx->d[2] = z + 256;
  if (int32_t(z) >= 0x7F00) w(ctx->d[3]) = 112;
  ctx->a[0] = ENGINE_SPRITES;
  KR_TRY(call_keeping_d6_d7(board, ctx, 0x05F3FA, Kr_029BD8));
  wr16(board, rec + SCRATCH_ZOOM, uint16_t(ctx->d[4]));

  if (rd8(board, rec + ENGINE_LOCKABLE) != 0) {
    // The engine's point, 16 units above its centre, projected by depth.
    movem_push<4>(board, ctx, 7, D(6) | D(7));
    ctx->d[3] = uint16_t((z >> 8) + 256);
    ctx->d[2] = y - 4096;
    // With z = 0 the divisor is 256, so y = 0x5000 gives 0x4000 / 256 = 64; z = 0x10000 doubles
    // the divisor and gives 32. A zero divisor skips the division.
    if (uint16_t(ctx->d[3]) != 0) divs_w(ctx, ctx->d[2], uint16_t(ctx->d[3]));
    w(ctx->d[1]) = uint16_t(ctx->d[2]);
    ctx->d[2] = (uint32_t(rd16(board, rec + HIT_POINTS)) << 16) + 4;
    ctx->d[3] = 4;
    ctx->d[5] = rd32(board, rec + POS_X);
    ctx->d[6] = y - 4096;
    ctx->d[7] = z;
    ctx->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(board, ctx, 0x05F450, Kr_030446));
    movem_pop<4>(board, ctx, 7, D(6) | D(7));
  }

  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + ENGINE_Y);
  ctx->d[2] = rd32(board, rec + ENGINE_Z);
  ctx->d[3] = rd32(board, rec + SCRATCH_ATTR);
  w(ctx->d[5]) = rd16(board, rec + SCRATCH_FRAME);
  w(ctx->d[4]) = rd16(board, rec + SCRATCH_ZOOM);
  ctx->a[0] = ENGINE_SPRITES;
  KR_TRY(call_keeping_d6_d7(board, ctx, 0x05F47C, Kr_02BC88));

  if ((rd8(board, rec + ENGINE_FRAMES) & 1) == 0) {
    ctx->d[3] = rd32(board, rec + SCRATCH_ATTR);
    ctx->d[0] = rd32(board, rec + POS_X);
    ctx->d[1] = rd32(board, rec + ENGINE_Y) - 4096;
    ctx->d[2] = rd32(board, rec + ENGINE_Z);
    ctx->a[0] = GLOW_SPRITES;
    ctx->d[5] = 9;
    w(ctx->d[3]) = 46;
    // The depth tested is the object's own, not the engine's.
    if (int32_t(rd32(board, rec + POS_Z)) < 0x6000) KR_TRY(call_keeping_d6_d7(board, ctx, 0x05F4C0, Kr_029BD8));
  }
  return rts(ctx);
}
