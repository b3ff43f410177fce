// The launcher's speed from its first bay in state 1 (the later the bay,
// the lower the table entry), half of it until full speed is allowed; with
// no such bay it stops and allows full speed from then on.
#include "game/enemies2/kr_bay_launcher.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_routines.h"

namespace {
constexpr uint32_t SPEEDS = 0x06A760;
}  // namespace

int Kr_06A8B8(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::bay_launcher;
  const uint32_t rec = ctx->a[4];
  for (uint32_t k = 0; k < BAY_COUNT; k++) {
    const uint32_t bay_at = bay(rec, k);
    if (rd16(board, bay_at + STATE) != 1) continue;
    uint32_t speed = rd32(board, SPEEDS + 4 * (3 - k));
    if (rd16(board, rec + FULL_SPEED) == 0) speed = uint32_t(int32_t(speed) >> 1);
    ctx->d[0] = speed;
    wr32(board, rec + kr::object::VEL_X, speed);
    ctx->a[3] = bay_at;
    return kr::rts(ctx);
  }
  wr32(board, rec + kr::object::VEL_X, 0);
  wr16(board, rec + FULL_SPEED, 1);
  kr::w(ctx->d[0]) = 0xFFFF;
  ctx->a[3] = rec + BAYS_END;
  return kr::rts(ctx);
}
