// The scripted scene shown outside play: its variables in work RAM and the
// palette blocks its steps queue, written once for the timeline, the scene
// tasks and the scene's drawing routines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::scene {

inline constexpr uint32_t FRAME = 0x40F04C;        // scene_frame, word
inline constexpr uint32_t PARITY = 0x40F04D;       // its low byte: bit 0 alternates frames and colours
inline constexpr uint32_t EVENT_INDEX = 0x40F04E;  // scene_event_index, word
inline constexpr uint32_t EFFECT_COUNT = 0x40F050;  // scene_effect_count, word
// scene_offset: x, y, z longs whose high words are whole units.
inline constexpr uint32_t OFFSET_X = 0x40F052, OFFSET_Y = 0x40F056, OFFSET_Z = 0x40F05A;
// scene_position: the composite object's world x, y, z as last drawn.
inline constexpr uint32_t POSITION_X = 0x40F05E, POSITION_Y = 0x40F062, POSITION_Z = 0x40F066;
// scene_screen: screen x, y, zoom and depth divisor of the rotating object.
inline constexpr uint32_t SCREEN_X = 0x40F06A, SCREEN_Y = 0x40F06C, SCREEN_ZOOM = 0x40F06E, SCREEN_DEPTH = 0x40F070;

// The layer_scroll shadows of layer 3 that the scene moves, longs.
inline constexpr uint32_t LAYER3_X = 0x4000C0, LAYER3_Y = 0x4000C4;

inline bool odd_frame(q7mem_t *m) { return rd8(m, PARITY) & 1; }

// ---- Palette blocks ---------------------------------------------------------

// Every block the scene queues is 31 colours of 15-bit words, 62 bytes.
inline constexpr uint16_t BLOCK_LESS_ONE = 30;
inline constexpr uint32_t BLOCK_BYTES = 62;
inline constexpr uint16_t PALETTE_ROW = 0x80;  // between the palette offsets of successive blocks

struct block {
  uint16_t offset;
  uint32_t colours;
};

// D0.w = the palette offset, D1.w = 30, A0 = the colours, then the producer.
inline int queue(q7mem_t *m, tvn_ctx_t *c, const block &k, tvn_native_fn producer = Kr_002C50) {
  w(c->d[0]) = k.offset;
  w(c->d[1]) = BLOCK_LESS_ONE;
  c->a[0] = k.colours;
  return call(m, c, RETURN_UNREAD, producer);
}

template <size_t N>
int queue_all(q7mem_t *m, tvn_ctx_t *c, const block (&blocks)[N]) {
  for (const block &k : blocks) KR_TRY(queue(m, c, k));
  return 0;
}

// n blocks: palette offsets a row apart, colours one block apart.
inline int queue_run(q7mem_t *m, tvn_ctx_t *c, block first, unsigned n) {
  for (unsigned i = 0; i < n; i++, first.offset += PALETTE_ROW, first.colours += BLOCK_BYTES) KR_TRY(queue(m, c, first));
  return 0;
}

// One block, D0, D1 and A0 kept on the stack meanwhile; pops the return
// address.
inline constexpr uint16_t BLOCK_KEEPS = D(0) | D(1) | A(0);

inline int queue_kept(q7mem_t *m, tvn_ctx_t *c, const block &k) {
  movem_push<4>(m, c, 7, BLOCK_KEEPS);
  KR_TRY(queue(m, c, k));
  movem_pop<4>(m, c, 7, BLOCK_KEEPS);
  return rts(c);
}

}  // namespace kr::scene
