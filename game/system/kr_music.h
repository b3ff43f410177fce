// Music pieces by number: a ROM table of their sound codes, the piece last
// requested (which a fade takes) and the piece playing (which a stop takes).
#pragma once

#include <cstdint>

#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"

namespace kr::music {

inline constexpr uint32_t REQUESTED = 0x402316;
inline constexpr uint32_t PLAYING = 0x402318;
inline constexpr uint32_t TABLE = 0x005A3C;  // a code word per piece, from piece 1 at + 2
inline constexpr uint16_t PIECES = 14;

inline uint32_t code_at(uint16_t piece) { return TABLE + 2 * uint32_t(piece); }

// Fades the piece last requested, once: the code's channel to level 0 over
// FadeValue from the entry's level byte, through the channel fade.
template <uint8_t FadeValue, uint32_t LookupReturn, uint32_t FadeReturn>
inline int fade_requested(q7mem_t *m, tvn_ctx_t *c) {
  uint16_t piece = rd16(m, REQUESTED);
  w(c->d[1]) = piece;
  if (piece == 0) return rts(c);
  wr16(m, REQUESTED, 0);
  if (piece > PIECES) return rts(c);
  uint16_t code = rd16(m, code_at(piece));
  w(c->d[0]) = code;
  w(c->d[1]) = code;
  // The level lookup, which keeps A0 across its use of it.
  push32(m, c, LookupReturn);
  push32(m, c, c->a[0]);
  w(c->d[0]) = rd8(m, sound::entry_of(m, code) + 2);
  c->a[7] += 4;
  rts(c);
  push16(m, c, 0);
  push16(m, c, uint16_t(c->d[0]));
  push16(m, c, FadeValue);
  push16(m, c, code);
  KR_TRY(call(m, c, FadeReturn, sound::channel_fade));
  c->a[7] += 8;
  return rts(c);
}

}  // namespace kr::music
