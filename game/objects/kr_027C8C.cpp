// Clears the item slots: every slot marked free.
#include "game/objects/kr_item_slots.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_027C8C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::items;
  for (uint32_t s = SLOTS; s < SLOTS_END; s += SLOT_SIZE) wr16(board, s + ROUTINE, FREE);
  return kr::rts(ctx);
}
