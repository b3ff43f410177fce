// The scroll updates of a layer record: last frame's values sent through
// the playfield's descriptor row, then the depth divisor, the zoom byte and
// the new scroll values from the camera. Written once for the three update
// routines and the copies inside the layer programs.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_camera.h"
#include "game/backgrounds/kr_layers.h"
#include "native/kr_routines.h"

namespace kr::layer {

// layer_descriptor_table: per playfield the addresses receiving +56, +60,
// +54 and +55. zoom_offset_table: a signed word per playfield.
inline constexpr uint32_t layer_descriptor_table = 0x012F78;
inline constexpr uint32_t zoom_offset_table = 0x012FF6;
inline constexpr uint32_t SCREEN_FLIP = 0x4022AF;

// The across-scroll value's bias: 144 pixels.
inline constexpr uint32_t ACROSS_BIAS = 0x900000;
inline constexpr int16_t ACROSS_BIAS_PIXELS = 144;

// What a copy does when the parallax divisor is 0: the update routine that
// has no along-only form uses the product undivided, every other copy gives up.
enum class zero_divisor { undivided, give_up };

// (p x 256 x v) / q over 64 bits, truncated toward zero, taken as 32 bits.
inline uint32_t parallax_term(uint8_t p, uint8_t q, uint32_t v) {
  const int64_t product = int64_t(p) * 256 * int32_t(v);
  return uint32_t(q ? product / q : product);
}

// 0x012FCC: the zoom-dependent scroll offsets of playfield D5.w at zoom byte
// D2.b, along in D0 and across in D1, negated on a flipped screen.
inline int sKr_012FCC(q7mem_t *m, tvn_ctx_t *c) {
  push32(m, c, c->d[2]);
  const uint8_t zb = uint8_t(c->d[2]);
  const int16_t offset = int16_t(rd16(m, zoom_offset_table + sx16(uint16_t(2 * c->d[5]))));
  uint32_t d0 = uint32_t(int32_t(offset) * zb * 256), d1 = uint32_t(zb & 0xFE) * 0x7100;
  if (rd8(m, SCREEN_FLIP)) {
    d0 = 0 - d0;
    d1 = 0 - d1;
  }
  c->d[0] = d0;
  c->d[1] = d1;
  c->d[2] = pop32(m, c);
  return rts(c);
}

// The quantities one update derives from the record.
struct zoom_state {
  uint16_t d;      // depth divisor (layer_scale)
  uint32_t z;      // zoom value Z, never negative
  uint8_t zb;      // zoom byte
  uint8_t p, q;    // parallax multiplier and divisor
};

enum class update { across_along, across, subpixel };

// The common steps: last frame's values out through the descriptor row,
// layer_scale, the zoom byte (not kept by the across-only update) and its
// companion, then the zoom offsets into +56 (unless across-only) and +60.
template <update U>
inline zoom_state begin_update(q7mem_t *m, tvn_ctx_t *c, uint32_t offsets_return) {
  const uint32_t r = c->a[4];
  const uint16_t n = rd16(m, r + layer_playfield);
  w(c->d[5]) = n;
  const uint32_t row = layer_descriptor_table + 16 * sx16(n);
  wr32(m, rd32(m, row), rd32(m, r + layer_scroll_y));
  wr32(m, rd32(m, row + 4), rd32(m, r + layer_scroll_x));
  wr8(m, rd32(m, row + 8), rd8(m, r + layer_zoom_bytes));
  wr8(m, rd32(m, row + 12), rd8(m, r + layer_zoom_bytes + 1));

  zoom_state s;
  s.d = uint16_t((int32_t(rd32(m, r + layer_depth_origin)) >> 8) + 256);
  wr16(m, r + layer_scale, s.d);
  const uint32_t k = 0x10000 - rd16(m, r + layer_zoom);
  const int32_t z = int32_t(0x10000 + uint32_t(int32_t(0 - uint32_t(int32_t(int16_t(s.d)) * int32_t(k))) >> 8));
  s.z = z < 0 ? 0 : uint32_t(z);
  s.zb = uint8_t(s.z >> 8);
  if constexpr (U != update::across) wr8(m, r + layer_zoom_bytes, s.zb);
  wr8(m, r + layer_zoom_bytes + 1, uint8_t(128 - (s.zb >> 1)));
  s.p = rd8(m, r + layer_parallax);
  s.q = rd8(m, r + layer_parallax + 1);

  b(c->d[2]) = s.zb;
  call(m, c, offsets_return, sKr_012FCC);  // never gives up
  if constexpr (U != update::across) wr32(m, r + layer_scroll_y, c->d[0]);
  wr32(m, r + layer_scroll_x, c->d[1]);
  return s;
}

// The across term P, and the along term V after this frame's camera_dy.
inline uint32_t across_term(q7mem_t *m, uint32_t r, const zoom_state &s) {
  return parallax_term(s.p, s.q, rd32(m, camera::X) - rd32(m, r + layer_origin_x));
}
inline uint32_t along_term(q7mem_t *m, uint32_t r, const zoom_state &s) {
  add32(m, r + layer_travel, rd32(m, camera::DY));
  return parallax_term(s.p, s.q, rd32(m, r + layer_travel));
}

inline void set_across(q7mem_t *m, uint32_t r, uint32_t added, uint32_t p) {
  add32(m, r + layer_scroll_x, added + ACROSS_BIAS);
  wr16(m, r + layer_tile_scroll, uint16_t((int32_t(p) >> 16) + ACROSS_BIAS_PIXELS));
}
inline void set_along_pos(q7mem_t *m, uint32_t r, uint16_t pos) {
  wr16(m, r + layer_tile_scroll + 2, pos);
  wr16(m, r + layer_scroll_pos, pos);
}

// 0x012B24: across and along terms at full precision.
template <zero_divisor Zero>
inline int sKr_012B24(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  if (Zero == zero_divisor::give_up && rd8(m, r + layer_parallax + 1) == 0) return -1;
  const zoom_state s = begin_update<update::across_along>(m, c, 0x012B9C);
  const uint32_t p = across_term(m, r, s);
  set_across(m, r, p, p);
  const uint32_t v = along_term(m, r, s);
  add32(m, r + layer_scroll_y, v);
  set_along_pos(m, r, uint16_t(v >> 16));
  return rts(c);
}

// 0x012C04: the across term only; the zoom byte is left as it was.
inline int sKr_012C04(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  if (rd8(m, r + layer_parallax + 1) == 0) return -1;
  const zoom_state s = begin_update<update::across>(m, c, 0x012C78);
  const uint32_t p = across_term(m, r, s);
  set_across(m, r, p, p);
  return rts(c);
}

// 0x012D4C: both terms truncated by zoom (whole pixels without zoom, half
// pixels at zoom byte 128) and the layer's sprite offsets from them.
inline int sKr_012D4C(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t r = c->a[4];
  if (rd8(m, r + layer_parallax + 1) == 0) return -1;
  const zoom_state s = begin_update<update::subpixel>(m, c, 0x012DC4);
  // With a zoom byte Z differs from 0x10000, so the division has a divisor.
  const int32_t shrink = int32_t(0x10000 - s.z);
  const auto truncated = [&](uint32_t t) { return s.zb == 128 ? t & ~0x7FFFu : t; };
  const auto offset = [&](uint32_t t) { return uint16_t(int64_t(int32_t(0 - t)) / shrink); };

  const uint32_t p = across_term(m, r, s);
  if (s.zb) {
    const uint32_t t = truncated(p);
    set_across(m, r, t, p);
    wr16(m, r + layer_sprite_offset, offset(t));
  } else {
    set_across(m, r, p & ~0xFFFFu, p);
    wr16(m, r + layer_sprite_offset, uint16_t(0 - (p >> 16)));
  }

  const uint32_t v = along_term(m, r, s);
  if (s.zb) {
    const uint32_t t = truncated(v);
    add32(m, r + layer_scroll_y, t);
    set_along_pos(m, r, uint16_t(v >> 16));
    wr16(m, r + layer_sprite_offset + 2, offset(t));
  } else {
    const uint16_t y = uint16_t(v >> 16);
    add32(m, r + layer_scroll_y, uint32_t(y) << 16);
    set_along_pos(m, r, y);
    wr16(m, r + layer_sprite_offset + 2, uint16_t(0 - y));
  }
  return rts(c);
}

// The four playfield resets: both shadows 0, zoom byte 0 and companion 0x80,
// and in the playfield's record zoom bytes 0/0x80 and both scroll longs 0.
template <unsigned N>
inline int reset_playfield(q7mem_t *m, tvn_ctx_t *c) {
  static constexpr uint32_t ZOOM_BYTES[4][2] = {
      {0x4000CC, 0x4000CD}, {0x4000CE, 0x4000D3}, {0x4000D0, 0x4000D1}, {0x4000D2, 0x4000CF}};
  c->d[0] = 0;
  wr32(m, x_scroll_shadow(N), 0);
  wr32(m, y_scroll_shadow(N), 0);
  wr8(m, ZOOM_BYTES[N][0], 0);
  wr8(m, ZOOM_BYTES[N][1], 0x80);
  const uint32_t r = record(N);
  wr16(m, r + layer_zoom_bytes, 0x0080);
  wr32(m, r + layer_scroll_y, 0);
  wr32(m, r + layer_scroll_x, 0);
  return rts(c);
}

}  // namespace kr::layer
