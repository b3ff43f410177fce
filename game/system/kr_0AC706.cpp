// A line of zoomed sprites through an object (A4): the first four records
// of a ROM list at its start point, then one record at each 24th of the
// way to its end point, up to the end of the list.
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t START_X = 96, START_Y = 100, END_X = 104, END_Y = 108;
constexpr uint32_t STEP_X = 112, STEP_Y = 116, SUM_X = 120, SUM_Y = 124;
constexpr int32_t PARTS = 24;

// ROM: {long definition, word key, word frame, word zoom, word colour}.
constexpr uint32_t RECORDS = 0x0AED2A, RECORD_SIZE = 12;
constexpr uint32_t LAST_RECORD_END = 0x0AEE6E;  // A2 past the last record drawn
constexpr unsigned AT_START = 4;

// The record at A2 into A0, D2.w, D5.w, D4.w and D3.w; A2 moves past it.
void read_record(q7mem_t *m, tvn_ctx_t *c) {
  c->a[0] = rd32(m, c->a[2]);
  w(c->d[2]) = rd16(m, c->a[2] + 4);
  w(c->d[5]) = rd16(m, c->a[2] + 6);
  w(c->d[4]) = rd16(m, c->a[2] + 8);
  w(c->d[3]) = rd16(m, c->a[2] + 10);
  c->a[2] += RECORD_SIZE;
}

// The 24th of the way from the long at `from` to the one at `to`, the
// difference taken modulo 2^32 as the 68k subtraction leaves it.
void step(q7mem_t *m, uint32_t a4, uint32_t from, uint32_t to, uint32_t into) {
  const int32_t way = int32_t(rd32(m, a4 + to) - rd32(m, a4 + from));
  wr32(m, a4 + into, uint32_t(way / PARTS));
}

}  // namespace

int Kr_0AC706(q7mem_t *board, tvn_ctx_t *ctx) {
  const uint32_t a4 = ctx->a[4];
  step(board, a4, START_X, END_X, STEP_X);
  step(board, a4, START_Y, END_Y, STEP_Y);
  wr32(board, a4 + SUM_X, 0);
  wr32(board, a4 + SUM_Y, 0);
  ctx->a[2] = RECORDS;
  for (unsigned n = 0; n < AT_START; n++) {
    read_record(board, ctx);
    w(ctx->d[0]) = rd16(board, a4 + START_X);
    w(ctx->d[1]) = rd16(board, a4 + START_Y);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02EDCC));
  }
  for (;;) {
    read_record(board, ctx);
    wr32(board, a4 + SUM_X, rd32(board, a4 + SUM_X) + rd32(board, a4 + STEP_X));
    wr32(board, a4 + SUM_Y, rd32(board, a4 + SUM_Y) + rd32(board, a4 + STEP_Y));
    w(ctx->d[0]) = uint16_t(rd16(board, a4 + START_X) + rd16(board, a4 + SUM_X));
    w(ctx->d[1]) = uint16_t(rd16(board, a4 + START_Y) + rd16(board, a4 + SUM_Y));
    if (ctx->a[2] > LAST_RECORD_END) return rts(ctx);
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_02EDCC));
  }
}
