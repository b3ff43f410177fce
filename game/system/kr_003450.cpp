// Coins, once per frame: the frames on which nothing happens, natively. Any
// event (a coin, the service coin, a counter pulse due, a jam), a credit
// counter out of range, and the coinage cases other than the standard one
// are left to the interpreter; what stays is the refresh of the lockouts.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::coins;

constexpr uint32_t CREDIT_WORDS = 4;
constexpr uint32_t COINAGE_TABLE_PTR = 0x4022A6;
constexpr uint32_t STANDARD_COINAGE = 0x00349A;
constexpr uint32_t REGION_COIN_WORD = 0x4022A4;
constexpr uint16_t SECOND_SLOT_OFF = 2;

// A call of an event routine that has nothing to do: its return address
// comes and goes.
void idle_call(q7mem_t *m, tvn_ctx_t *c, uint32_t ret) {
  push32(m, c, ret);
  c->a[7] += 4;
}

int coin(q7mem_t *m, tvn_ctx_t *c, uint32_t ret, const slot &s) {
  push32(m, c, ret);
  KR_TRY(coin_switch<false>(m, c, s));
  c->a[7] += 4;
  return 0;
}

}  // namespace

int Kr_003450(q7mem_t *board, tvn_ctx_t *ctx) {
  if (rd8(board, GAME_FLAGS) == 0) return rts(ctx);
  for (uint32_t k = 0; k < CREDIT_WORDS; k++)
    if (rd16(board, CREDITS + 2 * k) > MAX_CREDITS) return -1;
  KR_TRY(call(board, ctx, 0x003482, Kr_0039D4));
  if (uint8_t(rd8(board, COIN_MODE) - 1) <= 1) return -1;  // coin mode 1 or 2
  if (rd32(board, COINAGE_TABLE_PTR) != STANDARD_COINAGE) return -1;

  ctx->a[2] = CREDITS;
  ctx->a[3] = SLOT1.count;
  ctx->a[4] = SLOT1.coinage;
  KR_TRY(coin(board, ctx, 0x0034AA, SLOT1));
  if (rd16(board, REGION_COIN_WORD) == SECOND_SLOT_OFF) return -1;
  ctx->a[3] = SLOT2.count;
  ctx->a[4] = SLOT2.coinage;
  KR_TRY(coin(board, ctx, 0x0034C2, SLOT2));

  if (rd16(board, SERVICE_STATE) == JUST_RELEASED) return -1;
  idle_call(board, ctx, 0x0034D8);
  if (rd8(board, COUNTER1.pulses) != 0) return -1;
  idle_call(board, ctx, 0x0034DC);
  if (rd8(board, COUNTER2.pulses) != 0) return -1;
  idle_call(board, ctx, 0x0034E0);

  idle_call(board, ctx, 0x0034E8);
  uint8_t outputs = rd8(board, OUTPUTS);
  wr8(board, OUTPUTS, rd16(board, CREDITS) < MAX_CREDITS ? uint8_t(outputs | LOCKOUTS) : uint8_t(outputs & ~LOCKOUTS));
  return rts(ctx);
}
