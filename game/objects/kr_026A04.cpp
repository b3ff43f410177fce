// The laser count, then the power display's flash after a laser power-up:
// fades toward the colours of the laser level, cycled over four palette
// banks 0x1000 apart while the flash timer runs down.
#include "game/objects/kr_levels.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

struct flash {
  uint16_t first, second;  // palette offsets of the two fades
  uint32_t rows;           // ROM: by laser level, {13 colour words, 5 colour words}
};

constexpr flash FLASH[2] = {{0x4040, 0x4458, 0x26AA8}, {0x46C0, 0x446C, 0x26AC8}};
constexpr unsigned FIRST_COLOURS = 13, SECOND_COLOURS = 5;
constexpr uint16_t FADE_STEP = 12, COLOUR_ROW = 128;

// One fade-toward entry of n colours from A0 at palette offset o.
int fade(q7mem_t *m, tvn_ctx_t *c, uint16_t o, uint16_t n, uint32_t colours) {
  w(c->d[0]) = o;
  w(c->d[1]) = uint16_t(n - 1);
  w(c->d[2]) = FADE_STEP;
  c->a[0] = colours;
  return call(m, c, RETURN_UNREAD, Kr_002CCA);
}

}  // namespace

int Kr_026A04(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t rec = ctx->a[4];
  levels::set_laser_count(board, ctx, rec);
  int16_t t = int16_t(rd16(board, rec + player::POWER_FLASH_TIMER));
  if (t < 0) return rts(ctx);
  wr16(board, rec + player::POWER_FLASH_TIMER, uint16_t(t - 1));
  const uint16_t bank = uint16_t((t & 3) << 12);
  const flash &f = FLASH[rd16(board, rec + player::NUMBER) != 0];
  const uint32_t row = f.rows + 8u * rd16(board, rec + player::LASER_LEVEL);
  const uint32_t first = rd32(board, row), second = rd32(board, row + 4);
  for (unsigned i = 0; i < FIRST_COLOURS; i++)
    KR_TRY(fade(board, ctx, uint16_t(f.first + bank + COLOUR_ROW * i), 1, first + 2 * i));
  KR_TRY(fade(board, ctx, uint16_t(f.second + bank), SECOND_COLOURS, second));
  return rts(ctx);
}
