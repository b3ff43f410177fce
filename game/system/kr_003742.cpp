// Coins: the service coin adds a credit below the limit, with a coin sound
// and its serial message.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

int Kr_003742(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::coins;
  constexpr uint8_t SERVICE_HEADER = 0xE5;
  uint16_t credits = rd16(board, CREDITS);
  if (rd16(board, SERVICE_STATE) == JUST_RELEASED && credits < MAX_CREDITS) {
    wr16(board, CREDITS, uint16_t(credits + 1));
    add8(board, COIN_SOUND_COUNT, 1);
    coin_message(board, ctx, 0x003760, SERVICE_HEADER, 0x0B53FC, 0x0B5406);
  }
  return kr::rts(ctx);
}
