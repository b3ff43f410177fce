// Drops the item an object carries (types 1 to 3) where the object is.
#include "game/objects/kr_item_slots.h"
#include "game/objects/kr_object_record.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

int Kr_027CAE(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  const uint32_t o = ctx->a[4];
  const uint8_t type = rd8(board, o + object::SPAWN_PARAM);
  if (type >= 1 && type <= 3)
    items::drop(board, type, rd32(board, o + object::POS_X), rd32(board, o + object::POS_Y),
                rd32(board, o + object::POS_Z));
  return rts(ctx);
}
