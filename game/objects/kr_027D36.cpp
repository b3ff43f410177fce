// Runs the item slots once per frame, unless items are paused. Only the
// ordinary item runs here; any other item routine is the game's own.
#include "game/objects/kr_item_frame.h"
#include "game/objects/kr_item_launch.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_027D36(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::items;
  if (rd8(board, ITEMS_PAUSED) & 0x80) return rts(ctx);
  for (uint32_t s = SLOTS; s < SLOTS_END; s += SLOT_SIZE) {
    if (is_free(board, s)) continue;
    if (rd32(board, s + ROUTINE) != ORDINARY_ITEM) return -1;
    ctx->a[4] = s;
    KR_TRY(call(board, ctx, RETURN_UNREAD, Kr_027E88));
  }
  return rts(ctx);
}
