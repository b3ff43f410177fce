// The title's palette sequence: twelve entries of a table, each fading
// block 1 toward its colours by its step for its count + 1 frames. A task
// routine: it waits a frame at a time and goes on natively only as a task
// resumed in its own wait.
#include "game/system/kr_tasks.h"
#include "game/system/kr_title_palette.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t SEQUENCE = 0x0ABF5A;  // ROM: {count word, step word, colours long}
constexpr uint32_t ENTRY_SIZE = 8;
constexpr uint16_t LAST_ENTRY = 11;         // D7 counts the entries down from it
constexpr uint32_t RESUME = 0x0ABF38;       // after the wait's call
constexpr uint32_t FADE_RETURN = 0x0ABF4E;  // after the fade's call

// DBF: Dn.w counted down; true while it has not run out past 0.
bool dbf(uint32_t &dn) {
  w(dn) = uint16_t(dn - 1);
  return uint16_t(dn) != 0xFFFF;
}

}  // namespace

int Kr_0ABF26(q7mem_t *board, tvn_ctx_t *ctx) {
  ctx->a[1] = SEQUENCE;
  w(ctx->d[7]) = LAST_ENTRY;
  do {
    w(ctx->d[6]) = rd16(board, ctx->a[1]);
    do {
      bool here = false;
      KR_TRY(task::wait(board, ctx, 1, RESUME, here));
      if (!here) return 0;  // the interpreter resumes this task later
      w(ctx->d[0]) = title::BLOCK_1;
      w(ctx->d[1]) = 30;
      w(ctx->d[2]) = rd16(board, ctx->a[1] + 2);
      ctx->a[0] = rd32(board, ctx->a[1] + 4);
      KR_TRY(call(board, ctx, FADE_RETURN, Kr_002CCA));
    } while (dbf(ctx->d[6]));
    ctx->a[1] += ENTRY_SIZE;
  } while (dbf(ctx->d[7]));
  ctx->pc = pop32(board, ctx);  // back in the resumed task's caller
  return 0;
}
