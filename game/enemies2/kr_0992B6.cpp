// The boss's body each frame: colour by depth, laser damage, the ground and
// depth sprites, removal once off screen, lock-on, then the part drawing.
// Frames with contact, a kill or parts to draw are the interpreter's.
#include "game/enemies2/kr_rotor_drawing.h"

// Works on the record at A4 and writes the depth-picked attribute first, since both sprite
// requests read it back from there. Damage is taken before drawing, so a hit can flash in the same
// frame. The second request's D0, D1 and D4 become the stored screen position and class word,
// which lock-on reads again. A return of -1 hands the frame over.
int Kr_0992B6(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::object;
  using namespace kr::rotor_boss;
  constexpr uint32_t DEPTH_WINDOW_LOW = 0x099442, DEPTH_WINDOW_HIGH = 0x099446;
  constexpr uint32_t SPAWN_HOLD = 0x40231E;
  constexpr uint32_t BODY_SPRITE = 0xC30B4, ALT_BODY_SPRITE = 0xC3304;
  const uint32_t rec = ctx->a[4];

  const int32_t z = int32_t(rd32(board, rec + POS_Z));
  const uint16_t attr = z < -4096 ? 44 : z <= 4095 ? 30 : 46;
  wr16(board, rec + SPRITE_ATTR, attr);
  w(ctx->d[0]) = attr;

  const bool inert = rd16(board, rec + BODY_INERT) != 0;
  if (!inert) {
    if (z >= int32_t(rd32(board, DEPTH_WINDOW_LOW)) && z <= int32_t(rd32(board, DEPTH_WINDOW_HIGH)))
      return -1;  // in reach of the ships: the contact test
    ctx->a[0] = rec + LOCK_MASKS;
    KR_TRY(call(board, ctx, 0x099350, Kr_0307F8));
    if (uint16_t(ctx->d[1]) != 0) {
      w(ctx->d[0]) = uint16_t(ctx->d[1] & 0x3FFF);
      const int16_t hp = int16_t(rd16(board, rec + HIT_POINTS) - uint16_t(ctx->d[0]));
      wr16(board, rec + HIT_POINTS, uint16_t(hp));
      // Exactly 0 hit points is still alive: 5 less 5 goes on, 5 less 6 gives -1 and ends here.
      if (hp < 0) return -1;  // destroyed
      // Set only once the count has run below 0, so steady hits alternate: 1 flashes and drops to
      // 0, then 0 draws plain and drops to -1.
      if (int16_t(rd16(board, rec + HIT_FLASH)) < 0) wr16(board, rec + HIT_FLASH, 1);
    }
  }

  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = uint32_t(-0x4000);
  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  b(ctx->d[4]) = 43;
  ctx->a[0] = BODY_SPRITE;
  KR_TRY(call(board, ctx, 0x0993A2, Kr_02B97C));

  w(ctx->d[3]) = rd16(board, rec + SPRITE_ATTR);
  const int16_t flash = int16_t(rd16(board, rec + HIT_FLASH));
  if (flash >= 0) {
    wr16(board, rec + HIT_FLASH, uint16_t(flash - 1));
    if (flash - 1 >= 0) ctx->d[3] = FLASH_COLOUR;
  }

  const bool alt = rd16(board, rec + BODY_ALT_SPRITE) != 0;
  if (alt) {
    ctx->d[5] = 0xA000;
    ctx->d[4] = uint32_t(int32_t(rd32(board, rec + POS_Z)) >> 8) + 256;
    // At POS_Z 0 the divisor is 256, the quotient 160 and D4.w becomes 96.
    if (!divs_w(ctx, ctx->d[5], uint16_t(ctx->d[4]))) return -1;
    w(ctx->d[4]) = uint16_t(256 - ctx->d[5]);
    ctx->a[0] = ALT_BODY_SPRITE;
  } else {
    ctx->a[0] = BODY_SPRITE;
    ctx->d[4] = 0;
  }
  ctx->d[0] = rd32(board, rec + POS_X);
  ctx->d[1] = rd32(board, rec + POS_Y);
  ctx->d[2] = rd32(board, rec + POS_Z);
  KR_TRY(call(board, ctx, 0x0993F0, Kr_029F3A));
  wr16(board, rec + SCREEN_X, uint16_t(ctx->d[0]));
  wr16(board, rec + SCREEN_Y, uint16_t(ctx->d[1]));
  wr16(board, rec + CLASS_WORD, uint16_t(ctx->d[4]));

  if (!alt) {
    // The bias lets one unsigned compare test both ends: x passes from -188 to 188, y from -248 to
    // 248.
    w(ctx->d[0]) = uint16_t(ctx->d[0] + 188);
    w(ctx->d[1]) = uint16_t(ctx->d[1] + 248);
    if (uint16_t(ctx->d[0]) > 376 || uint16_t(ctx->d[1]) > 496) {
      wr16(board, SPAWN_HOLD, 0xFFFF);
      wr16(board, rec + TYPE, 0);
      return rts(ctx);
    }
    if (!inert) {
      // D0 and D1 still carry the bias, so the position is reloaded.
      w(ctx->d[0]) = rd16(board, rec + SCREEN_X);
      w(ctx->d[1]) = rd16(board, rec + SCREEN_Y);
      w(ctx->d[2]) = 3;
      w(ctx->d[4]) = rd16(board, rec + CLASS_WORD);
      KR_TRY(call(board, ctx, 0x09943C, Kr_03058A));
    }
  }

  // The part drawing, whose own return is the body's.
  push32(board, ctx, 0x099440);
  if (rd16(board, rec + PARTS_SHOWN) != 0 && !walk_parts_idle(board, ctx)) return -1;
  // Drops the return address pushed above, walked or not, so that rts finds the caller's.
  ctx->a[7] += 4;
  return rts(ctx);
}
