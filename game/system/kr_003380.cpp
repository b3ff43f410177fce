// Coins: start-up from the settings: the coinage of both slots, every switch
// up, the coinage table of the coin mode, the region's coin word, and the
// switch states decoded once.
#include "game/system/kr_coins.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t COINAGE = 0x40226C;        // four words
constexpr uint32_t COINAGE_OPTIONS = 0x4022B6;  // four bytes
constexpr uint32_t REGION_COIN_WORD = 0x4022A4;
constexpr uint32_t COINAGE_TABLE_PTR = 0x4022A6;
constexpr uint32_t REGION_COIN_WORDS = 0x003408;
constexpr uint32_t COINAGE_TABLES = 0x00348A;
constexpr uint32_t REGION_WORD = 0x0FFFFE;
constexpr uint32_t SWITCH_STATE_WORDS = 7;
constexpr uint32_t DECODE_RETURN = 0x003406;

}  // namespace

int Kr_003380(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::coins;
  for (uint32_t k = 0; k < 4; k++) wr16(board, COINAGE + 2 * k, rd8(board, COINAGE_OPTIONS + k));
  for (uint32_t k = 0; k < SWITCH_STATE_WORDS; k++) wr16(board, SWITCH_STATES + 2 * k, 0xFFFF);
  wr16(board, SWITCH_WORD, 0xFFFF);
  wr32(board, COINAGE_TABLE_PTR, rd32(board, COINAGE_TABLES + 4 * uint32_t(rd8(board, COIN_MODE))));
  wr16(board, SWITCH_WORD, 0xFFFF);
  wr16(board, PREVIOUS_SWITCH_WORD, 0xFFFF);
  uint32_t region = rd16(board, REGION_WORD) & 7;
  wr16(board, REGION_COIN_WORD, rd16(board, REGION_COIN_WORDS + 2 * region));
  KR_TRY(kr::call(board, ctx, DECODE_RETURN, Kr_0039D4));
  return kr::rts(ctx);
}
