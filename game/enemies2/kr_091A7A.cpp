// Places one scattered element once the object's clock has run long enough
// and fewer than its quota are out: a free slot, a random kind, and an x
// offset drawn again (at most four times) while it lies too near another.
#include "game/objects/kr_object_record.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t CLOCK = 100, COUNT = 102, QUOTA = 65;
constexpr uint32_t SLOTS = 128, SLOT_SIZE = 8, SLOT_COUNT = 32;
constexpr uint32_t KIND = 2, X_OFFSET = 4;
constexpr uint32_t SPACING_RETURN = 0x091AE2;
constexpr int32_t SPACING = 2048;
constexpr uint16_t REDRAWS = 4;
constexpr uint16_t SAVED = D(0) | D(1) | D(2) | A(3);

// The spacing test: whether the x offset in D0 lies within SPACING of any
// placed element but the one being placed.
bool too_close(q7mem_t *m, tvn_ctx_t *c, uint32_t own) {
  push32(m, c, SPACING_RETURN);
  movem_push<4>(m, c, 7, D(6) | D(7) | A(0));
  bool close = false;
  for (uint32_t k = 0; k < SLOT_COUNT && !close; k++) {
    const uint32_t slot = c->a[4] + SLOTS + SLOT_SIZE * k;
    if (slot == own || rd16(m, slot) == 0) continue;
    uint32_t d = c->d[0] - rd32(m, slot + X_OFFSET);
    if (int32_t(d) < 0) d = 0u - d;
    close = int32_t(d) < SPACING;
  }
  movem_pop<4>(m, c, 7, D(6) | D(7) | A(0));
  rts(c);
  return close;
}

void place(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t rec = c->a[4];
  c->a[3] = rec + SLOTS;
  w(c->d[2]) = SLOT_COUNT - 1;
  while (rd16(m, c->a[3]) != 0) {
    if (uint16_t(c->d[2]) == 0) return;
    w(c->d[2]) = uint16_t(c->d[2] - 1);
    c->a[3] += SLOT_SIZE;
  }
  const uint32_t slot = c->a[3];
  wr16(m, slot, 1);
  c->d[0] = ror<32>(c, rd32(m, RNG_STATE), uint8_t(c->d[2]));
  c->d[1] = uint8_t(c->d[0]);
  divu_w(c, c->d[1], 6);
  c->d[1] = c->d[1] >> 16 | c->d[1] << 16;
  wr8(m, slot + KIND, uint8_t(c->d[1]));
  c->d[3] = 0;
  for (;;) {
    c->d[2] = ror<32>(c, c->d[0], 3);
    c->d[0] = uint32_t(int32_t(uint16_t(c->d[2]) % 48) - 24) << 8;
    if (!too_close(m, c, slot)) break;
    w(c->d[3]) = uint16_t(c->d[3] + 1);
    if (uint16_t(c->d[3]) > REDRAWS) break;
    c->d[0] = c->d[2];
  }
  wr32(m, slot + X_OFFSET, c->d[0]);
  wr8(m, rec + COUNT, uint8_t(rd8(m, rec + COUNT) + 1));
}

}  // namespace

int Kr_091A7A(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  movem_push<4>(board, ctx, 7, SAVED);
  if (int16_t(rd16(board, rec + CLOCK)) > 60 && int8_t(rd8(board, rec + COUNT)) < int8_t(rd8(board, rec + QUOTA)))
    place(board, ctx);
  movem_pop<4>(board, ctx, 7, SAVED);
  return rts(ctx);
}
