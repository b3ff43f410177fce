// Sets a burst of three to six fragments up, thrown out around the spawn
// heading with speeds and details from the random long, which it reads but
// does not advance.
#include "game/enemies2/kr_aim_table.h"
#include "game/objects/kr_angles.h"
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t COS_RETURN = 0x06901E, SIN_RETURN = 0x069030;
}  // namespace

int Kr_068FAC(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::aim_table;
  using namespace kr::object;
  const uint32_t rec = ctx->a[4];
  uint32_t g = rd32(board, kr::RNG_STATE);
  const uint16_t n = uint16_t((g & 3) + 3);
  wr16(board, rec + BURST_COUNT, n);
  kr::w(ctx->d[0]) = n;
  kr::w(ctx->d[5]) = n;
  for (uint32_t i = 0; i < BURST_MAX; i++) {
    const uint32_t e = rec + FIRST + i * STRIDE;
    wr8(board, e, 0);
    if (int16_t(ctx->d[5]) <= 0) continue;
    const uint8_t u = uint8_t(rd8(board, rec + SPAWN_PARAM + 1) + ((g >> 3) & 31) - 16);
    kr::b(ctx->d[1]) = u;
    const int32_t speed = int32_t((g >> 5) & 0x1FF) + 768;
    wr8(board, e + 1, uint8_t(((g >> 14) & 3) ^ 3));
    wr8(board, e + 3, uint8_t((((g >> 8) & 3) ^ 3) + 2));
    wr16(board, e + 4, 5);
    wr8(board, e, 2);
    wr8(board, e + 6, 0);
    // Each table read leaves its return address just below the stack.
    wr32(board, ctx->a[7] - 4, COS_RETURN);
    wr32(board, e + 20, uint32_t((kr::angles::cosine(board, u) * speed) >> 14));
    wr32(board, ctx->a[7] - 4, SIN_RETURN);
    ctx->d[0] = uint32_t((kr::angles::sine(board, u) * speed) >> 14);
    wr32(board, e + 24, ctx->d[0]);
    wr8(board, e + 7, uint8_t((speed >> 5) + (speed >> 6)));
    kr::w(ctx->d[2]) = uint16_t(speed >> 6);
    wr32(board, e + 8, rd32(board, rec + POS_X));
    wr32(board, e + 12, rd32(board, rec + POS_Y));
    wr32(board, e + 16, 0);
    wr32(board, e + 28, 0);
    wr8(board, e + 2, 0);
    kr::w(ctx->d[5]) = uint16_t(ctx->d[5] - 1);
    g = g >> 3 | g << 29;
  }
  kr::w(ctx->d[6]) = 0xFFFF;
  ctx->d[7] = g;
  ctx->a[0] = kr::angles::SINE;
  ctx->a[3] = rec + BURST_END;
  return kr::rts(ctx);
}
