// Restart the task set: kills and creates again types 5, 6, 9, 10 and 19
// from the bottom, then 4, 8 and 7 from the top.
#include <iterator>

#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

// The 68k helpers that kill the type on their stack and fall into a create
// routine: the type word is pushed once more for the kill, whose return
// address is the create routine's entry less 2, and dropped again; the
// create then takes the type and, as its parameter, the long above it.
template <tvn_native_fn Create, uint32_t KillReturn>
int kill_and_create(q7mem_t *m, tvn_ctx_t *c) {
  push16(m, c, rd16(m, c->a[7] + 4));
  KR_TRY(call(m, c, KillReturn, Kr_00152C));
  c->a[7] += 2;
  return Create(m, c);
}

constexpr uint16_t FROM_BOTTOM[] = {5, 6, 9, 10, 19};
constexpr uint16_t FROM_TOP[] = {4, 8, 7};
constexpr uint32_t FIRST_RETURN = 0x00434E;

}  // namespace

int Kr_004344(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(task::each_type(board, ctx, FROM_BOTTOM, FIRST_RETURN, 0,
                         kill_and_create<Kr_001638, 0x001636>));
  KR_TRY(task::each_type(board, ctx, FROM_TOP, FIRST_RETURN, std::size(FROM_BOTTOM),
                         kill_and_create<Kr_0016AA, 0x0016A8>));
  return rts(ctx);
}
