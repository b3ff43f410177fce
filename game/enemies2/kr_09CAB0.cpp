// Set-up of an effect object by its variant and its first frame: a smoke
// puff that grows on even frames, a flash that grows on odd ones, or a mark
// on the ground layer.
#include "game/enemies2/kr_debris_cloud.h"

namespace {

using namespace kr;
using namespace kr::debris_cloud;

void load_position(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  c->d[0] = rd32(m, rec + POS_X);
  c->d[1] = rd32(m, rec + POS_Y);
  c->d[2] = rd32(m, rec + POS_Z);
}

uint32_t asr6(uint32_t v) { return uint32_t(int32_t(v) >> 6); }

int puff(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  wr32(m, rec + EFFECT_SIZE, 0);
  // The low three bits of the word at +2 vary the growth per step from 8192 to 9984.
  wr32(m, rec + EFFECT_GROWTH, 8192u + 256u * (rd16(m, rec + 2) & 7));
  wr32(m, rec + STATE_ROUTINE, PUFF_STATE);
  // The state routine is already stored, so a first frame of the wrong parity skips only the
  // growth and drawing.
  if (rd16(m, FRAME_PARITY) != 0) return rts(c);
  const uint32_t s = rd32(m, rec + EFFECT_SIZE) + rd32(m, rec + EFFECT_GROWTH);
  if (s > EFFECT_SIZE_LIMIT) {
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  wr32(m, rec + EFFECT_SIZE, s);
  uint32_t vx = rd32(m, rec + VEL_X), vy = rd32(m, rec + VEL_Y);
  // Each step adds a 64th with the sign kept: 6400 becomes 6500, -6400 becomes -6500.
  vx += asr6(vx);
  vy += asr6(vy);
  wr32(m, rec + VEL_X, vx);
  wr32(m, rec + VEL_Y, vy);
  wr32(m, rec + POS_X, rd32(m, rec + POS_X) + vx);
  // The ground's step counts twice because the puff moves only on every other frame.
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + vy + 2 * rd32(m, camera::GROUND_DY));
  load_position(m, c, rec);
  w(c->d[3]) = EFFECT_ATTR;
  // Swapping the halves puts the whole part in the low word: a size of 8192 gives 24 * 8192 =
  // 0x30000, so D4 becomes 3.
  const uint32_t grown = 24 * s;
  c->d[4] = grown >> 16 | grown << 16;
  c->d[5] = s >> 16 | s << 16;
  c->a[0] = PUFF_SPRITE;
  KR_TRY(call(m, c, 0x09D410, Kr_029FF2));
  return rts(c);
}

int flash(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  wr32(m, rec + EFFECT_SIZE, 0);
  wr32(m, rec + STATE_ROUTINE, FLASH_STATE);
  if (rd16(m, FRAME_PARITY) == 0) return rts(c);
  const uint32_t s = rd32(m, rec + EFFECT_SIZE) + 8192;
  if (s > EFFECT_SIZE_LIMIT) {
    wr16(m, rec + TYPE, 0);
    return rts(c);
  }
  wr32(m, rec + EFFECT_SIZE, s);
  wr32(m, rec + POS_Y, rd32(m, rec + POS_Y) + 2 * rd32(m, camera::GROUND_DY));
  load_position(m, c, rec);
  w(c->d[3]) = EFFECT_ATTR;
  // The size grows in steps of 8192, so the shift counts the steps: the first one gives 97.
  w(c->d[4]) = uint16_t((s >> 13) + 96);
  c->a[0] = FLASH_SPRITE;
  KR_TRY(call(m, c, 0x09D46C, Kr_029F3A));
  return rts(c);
}

int mark(q7mem_t *m, tvn_ctx_t *c, uint32_t rec) {
  zoomed_ground::place_on_layer(m, c, rec, 0x09CBAC);
  wr32(m, rec + STATE_ROUTINE, MARK_STATE);
  // The callback frees the record by clearing its type, where Kr_09CBBA passes one that returns
  // -1.
  return mark_frame(m, c, [&] {
    wr16(m, rec + TYPE, 0);
    return rts(c);
  });
}

}  // namespace

int Kr_09CAB0(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  const uint8_t variant = rd8(board, rec + zoomed_ground::VARIANT);
  // Other variants are refused before the first write, so -1 leaves the record untouched.
  if (variant < 2 || variant > 4) return -1;
  wr16(board, rec + HIT_POINTS, 0);
  if (variant == 3) return puff(board, ctx, rec);
  if (variant == 4) return flash(board, ctx, rec);
  return mark(board, ctx, rec);
}
