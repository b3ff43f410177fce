// Ground objects: sprites of objects that stand on a background layer,
// projected with the layer's own scale and queued in the layer's projected
// list, so that they are drawn with the layer's picture. An object is in a
// layer's depth window when it lies at most 0xC000 in front of the layer.
#pragma once

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_depth_list.h"
#include "game/backgrounds/kr_layers.h"
#include "game/backgrounds/kr_tile_probe.h"
#include "game/system/kr_game_globals.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::ground {

inline constexpr int32_t WINDOW = 0xC000;

using layer::record, layer::layer_depth_origin, layer::layer_scale, layer::layer_active, layer::layer_origin_y;

// A layer's projected list: its write pointer, count word and end.
struct layer_list {
  uint32_t pointer, count, end;
};
inline constexpr layer_list LISTS[4] = {
    {0x40938E, 0x409392, 0x409894},
    {0x409D9A, 0x409D9E, 0x40A2A0},
    {0x40A7A6, 0x40A7AA, 0x40ACAC},
    {0x40B1B2, 0x40B1B6, 0x40B6B8},
};

inline bool in_window(int32_t d) { return d >= -WINDOW && d < 0; }

// The zoom word (D4 & 0xFF00) | the zoom byte of the scale, a signed index;
// the byte is left in D4.
inline uint16_t table_zoom(q7mem_t *m, tvn_ctx_t *c, uint16_t scale) {
  b(c->d[4]) = rd8(m, depth::ZOOM_TABLE + sx16(scale));
  return uint16_t(c->d[4]);
}

// The world point D0 = x, D1 = y projected onto layer N by the layer's
// scale, which a zero leaves undivided: D2.w = the scale, D4's low byte its
// zoom byte.
template <unsigned N>
inline void project(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t layer = record(N);
  const uint16_t s = rd16(m, layer + layer_scale);
  w(c->d[2]) = s;
  c->d[1] -= rd32(m, layer + layer_origin_y);
  if (s != 0) {
    divs_w(c, c->d[0], s);
    divs_w(c, c->d[1], s);
  }
  b(c->d[4]) = rd8(m, depth::ZOOM_TABLE + sx16(s));
}

// Appends the request of D0.w x, D1.w y, D5.w frame and definition A0 at
// the list's write pointer A1; A1 ends past it.
inline void append(q7mem_t *m, tvn_ctx_t *c, const layer_list &l, uint16_t zoom, uint16_t colour, uint32_t draw) {
  wr16(m, l.count, uint16_t(rd16(m, l.count) + 1));
  store_sprite_request(m, c, c->a[1], {zoom, colour, uint16_t(c->d[0]), uint16_t(c->d[1]), draw});
  c->a[1] += REQUEST_SIZE;
  wr32(m, l.pointer, c->a[1]);
}

// The projected point D0.w, D1.w and the D2.w pushed, the probe run on the
// point and the words popped back sign-extended: whether the layer's tiles
// cover the point. as_routine: through the probe routine of playfield n
// (2 or 3), else with the probe in place, its return address pushed all
// the same. The probe leaves the playfield in A0, where the request's
// sprite definition waits: the definition is put back once the cells are
// tested.
inline int probe_covered(q7mem_t *m, tvn_ctx_t *c, unsigned n, uint32_t ret, bool as_routine, bool &cover) {
  const uint32_t definition = c->a[0];
  push16(m, c, uint16_t(c->d[2]));
  push16(m, c, uint16_t(c->d[1]));
  push16(m, c, uint16_t(c->d[0]));
  if (as_routine) {
    KR_TRY(call(m, c, ret, n == 2 ? Kr_025AF6 : Kr_025B6A));
  } else {
    push32(m, c, ret);
    tiles::probe_tilemap_2x2(m, c, n);
    rts(c);
  }
  cover = tiles::covered(m, c);
  c->a[0] = definition;
  c->d[0] = sx16(pop16(m, c));
  c->d[1] = sx16(pop16(m, c));
  c->d[2] = sx16(pop16(m, c));
  return 0;
}

// A member emitting onto layer `layer` where its tiles cover the object.
// calls_probe: it calls the layer's probe routine rather than probing in
// place, and leaves a zero scale undivided.
struct tile_member {
  unsigned layer;
  bool table_zoom;  // else D4's low word
  uint32_t draw;
  uint32_t probe_ret;
  bool calls_probe;
};

// Objects are taken on alternate frames, by the parity in bit 0 of the
// record's word +2.
template <tile_member M>
int emit_covered(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t layer = record(M.layer);
  const uint16_t parity = rd16(m, c->a[4] + 2) & 1;
  c->d[3] = c->d[3] << 16 | parity;
  if (parity != rd16(m, FRAME_PARITY)) return rts(c);
  const int32_t d = int32_t(c->d[2] - rd32(m, layer + layer_depth_origin));
  c->d[2] = uint32_t(d + WINDOW);
  if (!in_window(d)) return rts(c);
  c->d[3] = c->d[3] << 16 | c->d[3] >> 16;
  if (!rd8(m, layer + layer_active)) return rts(c);
  const layer_list &l = LISTS[M.layer];
  c->a[1] = rd32(m, l.pointer);
  if (c->a[1] >= l.end) return rts(c);
  const uint16_t s = rd16(m, layer + layer_scale);
  w(c->d[2]) = s;
  c->d[0] -= rd32(m, camera::X);
  // A zero scale would trap on the divide: the interpreter runs that case.
  if (s == 0 && !M.calls_probe) return -1;
  if (s != 0) {
    divs_w(c, c->d[0], s);
    divs_w(c, c->d[1], s);
  }
  bool cover;
  KR_TRY(probe_covered(m, c, M.layer, M.probe_ret, M.calls_probe, cover));
  if (!cover) return rts(c);
  const uint16_t zoom = M.table_zoom ? table_zoom(m, c, s) : uint16_t(c->d[4]);
  w(c->d[3]) = c->d[3] & 0xC0;
  append(m, c, l, zoom, uint16_t(c->d[3]), M.draw);
  return rts(c);
}

// A member anchored to layer 2, on the frames of parity 0, with no tile
// and no layer_active test.
template <uint32_t Draw>
int emit_anchored(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t layer = record(2);
  const int32_t d = int32_t(c->d[2] - rd32(m, layer + layer_depth_origin));
  c->d[2] = uint32_t(d);
  if (d >= 0) return rts(c);
  c->d[2] = uint32_t(d + WINDOW);
  if (int32_t(c->d[2]) < 0 || rd16(m, FRAME_PARITY) != 0) return rts(c);
  const layer_list &l = LISTS[2];
  c->a[1] = rd32(m, l.pointer);
  if (c->a[1] >= l.end) return rts(c);
  const uint16_t s = rd16(m, layer + layer_scale);
  w(c->d[2]) = s;
  if (s == 0) return -1;  // would trap on the divide: left to the interpreter
  c->d[0] -= rd32(m, camera::X);
  divs_w(c, c->d[0], s);
  divs_w(c, c->d[1], s);
  const uint16_t zoom = table_zoom(m, c, s);
  w(c->d[3]) = c->d[3] & 0xC0;
  append(m, c, l, zoom, uint16_t(c->d[3]), Draw);
  return rts(c);
}

}  // namespace kr::ground
