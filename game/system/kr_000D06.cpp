// The whole video set-up: playfields, text and line effects cleared, the
// sprite banks cleared with their headers, line RAM, video registers, the
// first palette entries and the font.
#include "game/system/kr_system_helpers.h"
#include "game/system/kr_video_init.h"

namespace {

using namespace kr;

constexpr uint32_t TEXT_RAM = 0x61C000;
constexpr uint32_t TEXT_WORDS = 4096;
constexpr uint32_t SPRITE_BANKS[] = {0x600000, 0x608000};
constexpr uint32_t SPRITE_CLEARED = 16 * 1024;  // of each 32 KB bank
constexpr uint32_t PALETTE_RAM = 0x440000;
constexpr uint32_t FIRST_COLOURS = 0x000D3A;  // 15 entries from palette entry 17
constexpr uint32_t FIRST_COLOURS_AT = 0x440044;

// The playfields, then the text layer.
int clear_layers(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x00274E, Kr_0026AA));
  KR_TRY(call(m, c, 0x002752, Kr_0026C8));
  KR_TRY(call(m, c, 0x002756, Kr_0026E6));
  KR_TRY(call(m, c, 0x00275A, Kr_002710));
  w(c->d[0]) = 0;
  c->a[0] = TEXT_RAM;
  for (uint32_t n = 0; n < TEXT_WORDS; n++, c->a[0] += 2) wr16(m, c->a[0], 0);
  w(c->d[1]) = 0xFFFF;
  return rts(c);
}

int clear_screen(q7mem_t *m, tvn_ctx_t *c) {
  KR_TRY(call(m, c, 0x002760, clear_layers));
  KR_TRY(call(m, c, 0x002766, video::line_effect_reset));
  return Kr_0028D0(m, c);
}

// Four zero longs per count of the 1024 in D0.w.
int clear_sprite_bank(q7mem_t *m, tvn_ctx_t *c) {
  for (uint32_t n = 0; n < SPRITE_CLEARED; n += 4, c->a[0] += 4) wr32(m, c->a[0], c->d[1]);
  return rts(c);
}

int clear_sprites(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[0]) = 1023;
  c->d[1] = 0;
  const uint32_t returns[] = {0x002688, 0x002696};
  for (int k = 0; k < 2; k++) {
    c->a[0] = SPRITE_BANKS[k];
    KR_TRY(call(m, c, returns[k], clear_sprite_bank));
  }
  return Kr_00083E(m, c);
}

}  // namespace

int Kr_000D06(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(call(board, ctx, 0x000D0A, clear_screen));
  KR_TRY(call(board, ctx, 0x000D0E, clear_sprites));
  KR_TRY(call(board, ctx, 0x000D12, Kr_0008D6));
  wr16(board, 0x4000CA, 0);
  wr16(board, 0x4000C8, 0);
  KR_TRY(call(board, ctx, 0x000D1E, Kr_000DA6));
  wr32(board, PALETTE_RAM, 0);
  for (ctx->a[1] = FIRST_COLOURS_AT, ctx->a[2] = FIRST_COLOURS; ctx->a[2] != FIRST_COLOURS + 15 * 4;
       ctx->a[1] += 4, ctx->a[2] += 4)
    wr32(board, ctx->a[1], rd32(board, ctx->a[2]));
  w(ctx->d[1]) = 0xFFFF;
  sys::font_upload(board, ctx);
  return 0;
}
