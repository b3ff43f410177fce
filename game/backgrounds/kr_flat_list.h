// The unsorted sprite lists beside the depth-sorted one: the flat lists of
// the player plane and the layers' offset lists. Their emitters all append a
// request the same way and differ only in the list, the zoom word, the draw
// routine, how the position becomes the screen's and what a refusal leaves
// in A1; each is one instance of the template here.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_layers.h"
#include "game/backgrounds/kr_list_walk.h"
#include "game/backgrounds/kr_sprite_request.h"
#include "native/kr_helpers.h"

namespace kr::flat {

// A list's header: the long write pointer, then the count word (entries less
// one); the list is full once the pointer reaches end, the next list's start.
struct list {
  uint32_t header;
  uint32_t end;
};

inline constexpr list A{0x406338, 0x4065BE};
inline constexpr list B{0x4065BE, 0x406664};
inline constexpr list C{0x406664, 0x406B6A};
inline constexpr list D{0x406B6A, 0x407070};
inline constexpr list E{0x407070, 0x407576};
inline constexpr list F{0x407576, 0x407F7C};
inline constexpr list G{0x407F7C, 0x408982};
inline constexpr list H{0x408982, 0x408E88};
inline constexpr list I{0x408E88, 0x40938E};

// Layer n's offset list, and its layer_sprite_offset words (+32 and +34 of
// the layer's block).
inline constexpr list layer_offset_list(unsigned n) { return {0x409894 + 0xA0C * n, 0x409D9A + 0xA0C * n}; }
inline constexpr uint32_t layer_sprite_offset(unsigned n) { return layer::record(n) + layer::layer_sprite_offset; }

enum class zoom { none, caller };  // the request's zoom word: 0, or D4's low word
enum class refused { keep_a1, a1_write_pointer };

inline constexpr uint16_t OFF_SCREEN = 0x07FF;
inline constexpr uint16_t GROUP_KIND = 0xFFFF;

// Where a sprite of the player plane lands: its 24.8 position made pixels,
// x relative to the camera.
inline void camera_relative(q7mem_t *m, tvn_ctx_t *c) {
  c->d[0] = uint32_t(int32_t(c->d[0] - rd32(m, camera::X)) >> 8);
  c->d[1] = uint32_t(int32_t(c->d[1]) >> 8);
}

// A sprite already placed in screen units.
inline void in_place(q7mem_t *, tvn_ctx_t *) {}

// Where a sprite placed on layer n lands: moved by the layer's offset, in
// 16 bits.
template <unsigned n>
inline void layer_relative(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[0]) = uint16_t(c->d[0] + rd16(m, layer_sprite_offset(n)));
  w(c->d[1]) = uint16_t(c->d[1] + rd16(m, layer_sprite_offset(n) + 2));
}

using placement = void (*)(q7mem_t *, tvn_ctx_t *);

// Appends the sprite of D0/D1 position, D3.w colour, D5.w frame and
// definition A0 to list L with draw routine Draw, then returns. A full list
// stores nothing and moves the sprite off screen.
template <list L, placement Place, uint32_t Draw, zoom Z, refused R>
inline int emit(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t p = rd32(m, L.header);
  if constexpr (R == refused::a1_write_pointer) c->a[1] = p;
  if (p >= L.end) {
    w(c->d[2]) = 0xFFFF;
    w(c->d[0]) = OFF_SCREEN;
    w(c->d[1]) = OFF_SCREEN;
    return rts(c);
  }
  wr16(m, L.header + 4, uint16_t(rd16(m, L.header + 4) + 1));
  Place(m, c);
  store_sprite_request(m, c, p, Z == zoom::caller ? uint16_t(c->d[4]) : 0, Draw);
  c->a[1] = p + REQUEST_SIZE;
  wr32(m, L.header, c->a[1]);
  return rts(c);
}

// A flat-list emitter: D0 the world x, D1 the screen-relative y, both 24.8.
template <list L, uint32_t Draw, zoom Z, refused R>
inline int emit_flat(q7mem_t *m, tvn_ctx_t *c) {
  return emit<L, camera_relative, Draw, Z, R>(m, c);
}

// A layer offset emitter: D0.w and D1.w the screen position on layer n.
template <unsigned n, uint32_t Draw, zoom Z, refused R>
inline int emit_on_layer(q7mem_t *m, tvn_ctx_t *c) {
  return emit<layer_offset_list(n), layer_relative<n>, Draw, Z, R>(m, c);
}

// Appends a group entry to list L: the record A4 for the group routine A0.
// A1 = the write pointer as read, past the new entry when there was room.
template <list L>
inline int emit_group(q7mem_t *m, tvn_ctx_t *c) {
  c->a[1] = rd32(m, L.header);
  if (c->a[1] >= L.end) return rts(c);
  wr16(m, L.header + 4, uint16_t(rd16(m, L.header + 4) + 1));
  wr16(m, c->a[1], GROUP_KIND);
  wr32(m, c->a[1] + 12, c->a[0]);
  wr32(m, c->a[1] + 6, c->a[4]);
  c->a[1] += REQUEST_SIZE;
  wr32(m, L.header, c->a[1]);
  return rts(c);
}

}  // namespace kr::flat
