// Line pointers: flips the double buffer and points P0..P9 at the first
// visible line of their columns, the alternate column where a flag byte's
// high bits ask for it, and three of them at the raster tables in work RAM
// while those are on.
#include "game/system/kr_lines.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::lines;

// The columns of P2..P5 and of P6..P9; flag bits 4-7 pick the column 0x800
// higher for each in turn.
constexpr uint32_t COLUMNS_2[] = {0x62A000, 0x62A200, 0x62A400, 0x62A600};
constexpr uint32_t COLUMNS_6[] = {0x628000, 0x628200, 0x628400, 0x628600};
constexpr uint32_t ALTERNATE = 0x800;

// P0 and P1: their own alternates, chosen by bits 6 and 7.
struct pair_column {
  uint32_t column, alternate;
};
constexpr pair_column COLUMNS_0[] = {{0x624400, 0x624C00}, {0x624600, 0x624E00}};

}  // namespace

int Kr_009A6C(q7mem_t *board, tvn_ctx_t *ctx) {
  if (!(rd8(board, DOUBLE_BUFFER_HOLD) & 0x80)) wr8(board, DOUBLE_BUFFER, uint8_t(~rd8(board, DOUBLE_BUFFER)));
  const uint32_t L = first_line(board);
  ctx->d[5] = L;
  const bool alternates = rd8(board, DOUBLE_BUFFER) != 0;
  const uint8_t f4 = rd8(board, FLAGS_4), f6 = rd8(board, FLAGS_6), f8 = rd8(board, FLAGS_8);
  auto chosen = [alternates](uint8_t flags, unsigned bit) { return alternates && (flags >> bit & 1); };
  uint32_t P[10];
  for (unsigned n = 0; n < 2; n++) P[n] = (chosen(f4, 6 + n) ? COLUMNS_0[n].alternate : COLUMNS_0[n].column) + L;
  for (unsigned n = 0; n < 4; n++) {
    P[2 + n] = COLUMNS_2[n] + (chosen(f6, 4 + n) ? ALTERNATE : 0) + L;
    P[6 + n] = COLUMNS_6[n] + (chosen(f8, 4 + n) ? ALTERNATE : 0) + L;
  }
  if (rd8(board, RASTER_TABLES_ON) != 0) {
    P[0] = T0;
    P[4] = T1;
    P[8] = T2;
  }
  for (unsigned n = 0; n < 10; n++) wr32(board, LINE_POINTERS + 4 * n, P[n]);
  b(ctx->d[6]) = f8;
  for (unsigned n = 0; n < 4; n++) ctx->a[n] = P[6 + n];
  return rts(ctx);
}
