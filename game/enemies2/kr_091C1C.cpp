// Revives the first idle cycling element at a random point of the field.
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

// Restarts the first of six slots whose state word is negative; when none is, no slot changes and
// D0.w ends as 0xFFFF.
int Kr_091C1C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  constexpr uint32_t SLOTS = 128, SLOT_SIZE = 16, SLOT_COUNT = 6, TIMER = 2;
  constexpr uint16_t FIELD = 600;
  tvn_ctx_t *c = ctx;
  c->a[3] = c->a[4] + SLOTS;
  for (w(c->d[0]) = SLOT_COUNT - 1;; w(c->d[0]) = uint16_t(c->d[0] - 1), c->a[3] += SLOT_SIZE) {
    if (int16_t(rd16(board, c->a[3])) < 0) break;
    if (uint16_t(c->d[0]) == 0) {
      w(c->d[0]) = 0xFFFF;
      c->a[3] += SLOT_SIZE;
      return rts(c);
    }
  }
  const uint32_t slot = c->a[3];
  // Only the high byte is cleared: that drops the sign bit and keeps the low byte.
  wr8(board, slot, 0);
  wr16(board, slot + TIMER, 4);
  c->d[0] = rd32(board, RNG_STATE);
  // Low word 1000 gives 1000 % 600 = 400, stored as 0x19000.
  c->d[1] = uint32_t(uint16_t(c->d[0]) % FIELD) << 8;
  wr32(board, slot + 4, c->d[1]);
  c->d[0] = ror<32>(c, c->d[0], 3);
  c->d[1] = uint32_t(uint16_t(c->d[0]) % FIELD) << 8;
  wr32(board, slot + 8, c->d[1]);
  return rts(c);
}
