// The arm-carrying enemy's two type-113 parts, one each side, each with a
// random variant that keeps away from that side's previous one; the second
// only when the first found a record.
#include "game/enemies2/kr_arm_carrier_parts.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

using namespace kr::arm_carrier;

// The variant 0..7 from r: of three draws the first that differs from the
// previous variant by more than 2, else the third.
uint16_t variant(uint32_t r, uint16_t previous) {
  uint16_t v = 0;
  for (int draw = 0; draw < 3; draw++) {
    r = r >> 3 | r << 29;
    v = uint16_t(r & 7);
    if (uint16_t(v - previous + 2) > 4) break;
  }
  return v;
}

}  // namespace

int Kr_090840(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  static constexpr struct {
    int32_t dx;
    unsigned rng_rotate;
    uint16_t turn;      // the variant's direction base, in steps of 8
    uint32_t high;      // the parameter's high word
    uint32_t ret;
  } sides[] = {{-13120, 0, 25, 0x10000, 0x090896}, {13120, 8, 16, 0, 0x0908F8}};
  for (uint32_t k = 0; k < 2; k++) {
    const auto &s = sides[k];
    uint32_t r = rd32(board, kr::RNG_STATE);
    if (s.rng_rotate) r = r << s.rng_rotate | r >> (32 - s.rng_rotate);
    const uint32_t at = rec + SIDE_VARIANTS + 2 * k;
    const uint16_t v = variant(r, rd16(board, at));
    wr16(board, at, v);
    kr::w(ctx->d[5]) = uint16_t(((v + s.turn) & 255) << 11);
    const place p = position(board, rec);
    spawn_at(ctx, p.x + uint32_t(s.dx), p.y - 7680, p.z, 113, s.high + uint16_t(ctx->d[5]));
    kr::pools::sKr_03A3B8(board, ctx, s.ret);
    if (!adopt(board, ctx)) break;
  }
  return kr::rts(ctx);
}
