// A salvo: one type-98 enemy beside each active bay that is not held,
// alternately right and left of it, while the launch point lies in the
// camera window; a full pool ends the salvo.
#include "game/backgrounds/kr_camera.h"
#include "game/enemies2/kr_bay_launcher.h"
#include "game/objects/kr_pools.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t SPAWN_RETURN = 0x06BF04;
constexpr uint32_t SIDE_OFFSET = 3840;
}  // namespace

int Kr_06BE72(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::bay_launcher;
  const uint32_t rec = ctx->a[4];
  const uint8_t players = rd8(board, kr::PLAYERS_IN_PLAY) & 3;
  kr::b(ctx->d[0]) = players;
  if (players == 0) {
    ctx->d[0] = 1;
    return kr::rts(ctx);
  }
  ctx->d[6] = rd32(board, kr::RNG_STATE);
  ctx->d[7] = 3;
  for (uint32_t k = 0; k < BAY_COUNT; k++) {
    const uint32_t n = 3 - k;
    const uint32_t bay_at = bay(rec, k);
    ctx->a[3] = bay_at;
    if (rd16(board, bay_at + STATE) == 0 || rd16(board, bay_at + HOLD) != 0) continue;
    ctx->a[0] = bay_at + X;
    const bool odd = n & 1;
    ctx->d[0] = rd32(board, bay_at + X) + (odd ? SIDE_OFFSET : 0u - SIDE_OFFSET);
    ctx->d[1] = rd32(board, bay_at + Y);
    ctx->d[6] = ctx->d[6] >> 3 | ctx->d[6] << 29;
    ctx->d[4] = uint32_t(uint8_t((odd ? 0xF0 : 0x90) + (ctx->d[6] & 7) - 4)) << 16;
    ctx->d[3] = 98;
    ctx->d[2] = ctx->d[0] - rd32(board, kr::camera::X) + 0x7000;
    if (ctx->d[2] > 0xE000) continue;
    ctx->d[2] = ctx->d[1] + 0xA000;
    if (ctx->d[2] > 0x14000) continue;
    kr::w(ctx->d[7]) = uint16_t(n);
    kr::pools::sKr_03A3B8(board, ctx, SPAWN_RETURN);
    if (ctx->a[1] == 0) {
      ctx->d[0] = 1;
      return kr::rts(ctx);
    }
  }
  kr::w(ctx->d[7]) = 0xFFFF;
  ctx->a[3] = rec + BAYS_END;
  ctx->d[0] = 0;
  return kr::rts(ctx);
}
