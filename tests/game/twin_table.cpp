// In place of the game's table: rows for the routines that have a 68k twin
// in the test ROM (tools/testrom/game_twins.h), comparing every register the
// routine leaves (D0-A7 and SR; pc differs by design, the native one keeps
// the entry address on a normal return).
#include <iterator>

#include "native/kr_routines.h"
#include "native/tvn_native.h"
#include "tools/testrom/game_twins.h"

namespace {

template <tvn_native_fn F>
int wrapper(q7mem_t *board, tvn_ctx_t *ctx) {
  return tvn_native_wrap(F, board, ctx);
}

constexpr uint32_t ALL = 0xFFFFFFFF;
#define ROW(addr, fn, name) \
  {addr, 0, wrapper<fn>, name, {ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, ALL, 0, 0xFFFF}}

}  // namespace

const tvn_native_entry_t tvn_native_table[] = {
    ROW(GT_SCORE, Kr_001F24, "Kr 0x001F24"),
    ROW(GT_RANDOM, Kr_002946, "Kr 0x002946"),
};
const uint32_t tvn_native_count = std::size(tvn_native_table);
