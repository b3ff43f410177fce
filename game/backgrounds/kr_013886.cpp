// The first stage's background set-up, up to its first frame wait: the
// stage variables reset, the layer control words and raster selectors of
// the stage, and its three palette blocks queued. The rest of the set-up
// runs interpreted when the task resumes after the wait.
#include "game/backgrounds/kr_layer_control.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t TALLY_FLAGS = 0x4038C2;
constexpr uint32_t STAGE_SCRATCH = 0x40E8E6, STAGE_SCRATCH_LONGS = 8;
constexpr uint32_t RASTER_TABLES_ON = 0x402330;
constexpr uint32_t RESUME = 0x013904;

// The stage's own control words over the defaults, in the order written.
constexpr struct {
  unsigned word;
  uint16_t value;
} STAGE_WORDS[] = {{10, 0x500B}, {8, 0x9008}, {9, 0x5005}, {7, 0x5002}, {6, 0x34AE}};

// The line effect selectors of playfields 0, 1 and 2.
constexpr struct {
  uint32_t at;
  uint8_t value;
} SELECTORS[] = {{0x402334, 15}, {0x402336, 45}, {0x402338, 45}, {RASTER_TABLES_ON, 0}};

constexpr struct {
  uint16_t offset;
  uint32_t colours, ret;
} PALETTES[] = {{0x2184, 0x01355A, 0x0138E2}, {0x2204, 0x013598, 0x0138EE}, {0x2284, 0x0135D6, 0x0138FA}};

// The subroutine that clears stage_scratch, its return address pushed.
void clear_scratch(q7mem_t *m, tvn_ctx_t *c) {
  using namespace kr;
  push32(m, c, 0x01389A);
  c->d[0] = 0;
  c->a[0] = STAGE_SCRATCH;
  w(c->d[1]) = STAGE_SCRATCH_LONGS - 1;
  do {
    wr32(m, c->a[0], c->d[0]);
    c->a[0] += 4;
    w(c->d[1]) = uint16_t(c->d[1] - 1);
  } while (uint16_t(c->d[1]) != 0xFFFF);
  rts(c);
}

}  // namespace

int Kr_013886(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  wr16(board, STAGE_INDEX, 1);
  wr16(board, ENEMY_SHOT_CANCEL, 0);
  wr8(board, TALLY_FLAGS, 0);
  clear_scratch(board, ctx);
  KR_TRY(call(board, ctx, 0x0138A0, Kr_01349A));
  for (const auto &s : STAGE_WORDS) wr16(board, layer_control::word(s.word), s.value);
  for (const auto &s : SELECTORS) wr8(board, s.at, s.value);
  for (const auto &p : PALETTES) {
    ctx->d[1] = 30;  // 31 colours
    w(ctx->d[0]) = p.offset;
    ctx->a[0] = p.colours;
    KR_TRY(call(board, ctx, p.ret, Kr_002C50));
  }
  bool here;
  KR_TRY(task::wait(board, ctx, 1, RESUME, here));
  // Resumed at once in the set-up's own wait: the code after it is not native.
  return here ? -1 : 0;
}
