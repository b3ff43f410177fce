// The sine wobble: each line of the wobble table from two sine waves, and
// a ripple of the row counters from a third, with their phases kept in the
// calling task's frame at A6.
#include "game/backgrounds/kr_raster_lines.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t SINE = 0x009EF6;  // 256 signed words
constexpr uint32_t RIPPLE = 0x402394;  // 224 words from line 16 of the row table

// The task frame's locals, from A6.
constexpr int32_t LINE_PHASE = -48, AMPLITUDE_1 = -44, PHASE_2 = -40, AMPLITUDE_2 = -36, PHASE_3 = -32;
constexpr int32_t RIPPLE_PHASE = -28, RIPPLE_STEP = -24, RIPPLE_AMPLITUDE = -20;

int16_t sine(q7mem_t *m, uint8_t k) { return int16_t(rd16(m, SINE + 2 * uint32_t(k))); }

}  // namespace

int Kr_024D18(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const auto local = [&](int32_t offset) { return ctx->a[6] + uint32_t(offset); };
  const bool flipped = lines::flipped(board);

  uint8_t t = rd8(board, local(LINE_PHASE) + 1);
  uint16_t v = rd16(board, local(PHASE_2)), u = rd16(board, local(PHASE_3));
  const int16_t a1 = int16_t(rd16(board, local(AMPLITUDE_1))), a2 = int16_t(rd16(board, local(AMPLITUDE_2)));
  for (int32_t i = 0; i < raster::LINES; i++) {
    const uint32_t sum = uint32_t(a1 * sine(board, t)) + uint32_t(a2 * sine(board, uint8_t(v)));
    uint32_t e = uint32_t(int32_t(sum) >> 8);
    if (flipped) e = 0 - e;
    // The low six bits go to the hardware inverted.
    wr16(board, raster::WOBBLE_TABLE + 2 * uint32_t(i), uint16_t((e & 0xFFC0) | (~e & 0x003F)));
    t++;
    const uint16_t u_old = u++;
    v = uint16_t(v + (sine(board, uint8_t(u_old)) >> 9) + 32);
  }
  wr32(board, local(LINE_PHASE), rd32(board, local(LINE_PHASE)) + 0x11000);
  wr16(board, local(PHASE_2), uint16_t(rd16(board, local(PHASE_2)) + 1));
  wr32(board, local(PHASE_3), rd32(board, local(PHASE_3)) + rd32(board, RNG_STATE));

  uint32_t g = rd32(board, local(RIPPLE_PHASE));
  const uint32_t step = rd32(board, local(RIPPLE_STEP));
  const int16_t scale = int16_t(uint16_t(4 * rd16(board, local(RIPPLE_AMPLITUDE))));
  for (int32_t i = 0; i < raster::LINES; i++, g += step) {
    uint16_t n = uint16_t(uint32_t(sine(board, uint8_t(g >> 16)) * scale) >> 16);
    if (flipped) n = uint16_t(-n);
    wr16(board, RIPPLE + 2 * uint32_t(i), n & 0x1FF);
  }
  wr16(board, local(RIPPLE_PHASE), uint16_t(rd16(board, local(RIPPLE_PHASE)) - 1));
  return rts(ctx);
}
