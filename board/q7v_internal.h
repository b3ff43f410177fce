// Stages of q7v_render, shared by the renderer's source files and its tests.
#pragma once

#include "board/q7_video.h"

#include <array>
#include <atomic>
#include <cstdint>

// Screen geometry in line coordinates: output row r shows line r + 31,
// output column c shows position c + 46.
constexpr int Q7V_W = 320;
constexpr int Q7V_H = 224;
constexpr int Q7V_FIRST_LINE = 31;
constexpr int Q7V_FIRST_POS = 46;
constexpr int Q7V_END_POS = Q7V_FIRST_POS + Q7V_W;

// Tiles that fit the graphics regions (2 MB at 128 bytes, 1 MB at 64 bytes a
// tile); higher tile numbers read as transparent.
constexpr uint32_t Q7V_GFX_TILES = 16384;

// Layer ids.
constexpr int Q7V_SPRITE_GROUP0 = 4;
constexpr int Q7V_TEXT_PIVOT = 8;
constexpr int Q7V_LAYERS = 9;

inline uint32_t q7v_rd16(const uint8_t *p, uint32_t off) {
  return uint32_t(p[off]) << 8 | p[off + 1];
}

// Bytes 2j and 2j + 1 of Q7V_NIBBLES[b] are the low and high nibble of b.
inline constexpr auto Q7V_NIBBLES = [] {
  std::array<uint16_t, 256> t{};
  for (uint32_t b = 0; b < 256; ++b) t[b] = uint16_t((b & 0xF) | (b >> 4) << 8);
  return t;
}();

// The 4-bit plane of a 16-pixel tile row (8 bytes, two pixels a byte, the
// left one in the low nibble) as two words of eight pixel bytes, pixel i in
// byte i % 8.
inline void q7v_low_plane(const uint8_t *lo, uint64_t &left, uint64_t &right) {
  left = right = 0;
  for (int j = 0; j < 4; ++j) {
    left |= uint64_t(Q7V_NIBBLES[lo[j]]) << (16 * j);
    right |= uint64_t(Q7V_NIBBLES[lo[j + 4]]) << (16 * j);
  }
}

// The eight bytes of v in reverse order.
inline uint64_t q7v_reversed_bytes(uint64_t v) {
  v = (v & 0x00FF00FF00FF00FFull) << 8 | (v >> 8 & 0x00FF00FF00FF00FFull);
  v = (v & 0x0000FFFF0000FFFFull) << 16 | (v >> 16 & 0x0000FFFF0000FFFFull);
  return v << 32 | v >> 32;
}

// A 16-pixel row held as two words of pixel bytes, mirrored.
inline void q7v_mirror_row(uint64_t half[2]) {
  const uint64_t left = q7v_reversed_bytes(half[1]);
  half[1] = q7v_reversed_bytes(half[0]);
  half[0] = left;
}

// ---- sprite pass ------------------------------------------------------------

constexpr int Q7V_MAX_SPRITES = 1024;

struct q7v_sprite_t {
  int32_t x, y;            // 1/256 line-coordinate units, after flipping
  int32_t x_size, y_size;  // size factors, 256 = 1:1
  int32_t tile;
  int32_t colour;
  int32_t x_mirror, y_mirror;  // 0 or 15
};

struct q7v_sprite_walk_t {
  int32_t count;
  uint8_t flip;         // screen flip left by the walk
  uint32_t pixel_mask;  // pixel mask in force at the end of the walk
};

// Walks sprite RAM and collects the visible sprites into list (room for
// Q7V_MAX_SPRITES).
q7v_sprite_walk_t q7v_sprite_walk(const uint8_t *spr, int s, q7v_sprite_t *list);

// Draws the collected sprites into output rows [row0, row1) of the W x H
// sprite layer, whose rows there must be zero. The rows of one band can be
// drawn apart from the others: a cell's value depends on nothing else.
void q7v_sprite_draw(const q7v_view_t *view, const q7v_sprite_t *list,
                     const q7v_sprite_walk_t &walk, int s, uint16_t *layer, int64_t row0,
                     int64_t row1);

// Walks and draws into the zeroed W x H sprite layer; returns the screen flip.
uint8_t q7v_sprite_pass(const q7v_view_t *view, int s, uint16_t *layer);

// ---- per-line layer state ---------------------------------------------------

struct q7v_playfield_state_t {
  int32_t x;  // all in 1/256 units except line_offset (whole lines)
  int32_t y;
  int32_t x_zoom;
  int32_t y_step;
  int32_t row_scroll;
  int32_t line_offset;
  int32_t pal_add;
};

struct q7v_layer_state_t {
  uint16_t ctrl;
  uint8_t blend_select;
  uint8_t mosaic_on;
};

struct q7v_clip_t {
  int32_t a, b;  // 9-bit edges
};

struct q7v_line_state_t {
  q7v_playfield_state_t pf[4];
  q7v_layer_state_t layer[Q7V_LAYERS];
  q7v_clip_t clip[4];
  int32_t level[4];
  int32_t bg_colour;
  int32_t mosaic_size;
  uint8_t pivot_on;
};

// 68k word at 0x660000 + off of the control registers.
inline uint32_t q7v_ctrl_word(const uint32_t *ctrl, uint32_t off) {
  const uint32_t reg = ctrl[off >> 2];
  return off & 2 ? reg & 0xFFFF : reg >> 16;
}

void q7v_line_state_init(q7v_line_state_t *st, const uint32_t *ctrl);
// Loads what line RAM enables for source line L.
void q7v_line_update(q7v_line_state_t *st, const uint8_t *line, int L, bool flip);
// Steps the playfields' vertical accumulators past a line.
void q7v_line_advance(q7v_line_state_t *st);

// The line states of the 224 visible lines, index L - Q7V_FIRST_LINE: what
// line RAM leaves in force for each line, computed once per frame.
void q7v_line_states(q7v_line_state_t *states, const uint32_t *ctrl, const uint8_t *line,
                     bool flip);

// ---- frame context and bands ------------------------------------------------

struct q7v_ctx_t {
  const q7v_view_t *view;
  const uint16_t *sprite_layer;
  uint64_t W;
  int32_t s;
  uint8_t flip;
  int32_t tp_x, tp_y, tp_page;
  const uint64_t *pal_lanes;  // q7v_palette_to_lanes of the frame
  uint8_t pf_rows[4][32];  // tile row holds a non-zero tile word
  uint8_t text_rows[64];   // text row holds a non-zero character code
};

// Text/pivot offsets and row flags of one frame.
void q7v_ctx_setup(q7v_ctx_t *ctx, const q7v_view_t *view, const uint16_t *sprite_layer,
                   const uint64_t *pal_lanes, int s, uint8_t flip);

// One frame's work for the band workers, who take bands from next.
struct q7v_band_job_t {
  const q7v_ctx_t *ctx;
  const q7v_line_state_t *states;  // q7v_line_states of the frame
  const q7v_sprite_t *sprites;
  q7v_sprite_walk_t walk;
  uint16_t *sprite_layer;  // each band draws its own rows
  uint32_t *out;
  std::atomic<int32_t> next;
  int32_t bands;
};

struct q7v_band_t {
  int first, end;  // source lines [first, end)
};
q7v_band_t q7v_band_lines(int b, int bands);

// ---- thread count -----------------------------------------------------------

struct q7v_thread_cache_t {
  int32_t override_n = -1;  // TVN_VIDEO_THREADS; negative until read
  int32_t cores_n = 1;      // processor count clamped to 1..8
};

// TVN_VIDEO_THREADS as a count: 0 when unset or not a number, negative for a
// negative number (read again next frame), saturated when too large.
int32_t q7v_parse_threads(const char *value);
// Reads the variable and the processor count while override_n is negative.
void q7v_thread_cache_fill(q7v_thread_cache_t *cache);

struct q7v_plan_t {
  int threads, bands;
};
q7v_plan_t q7v_thread_plan(int32_t override_n, int32_t cores_n, int s);

// q7v_render with a given thread count and band count.
void q7v_render_plan(const q7v_view_t *view, uint32_t *out, int s, q7v_plan_t plan);

// ---- mixing -----------------------------------------------------------------

struct q7v_pixel_t {
  uint32_t c0, c1;  // top and second colour
  uint32_t w0, w1;  // their weights in eighths
  uint32_t p0, p1;  // their priorities
  uint32_t mode;    // the top's mode, Q7V_NO_MODE when none
};
constexpr uint32_t Q7V_NO_MODE = 0xFF;

struct q7v_span_t {
  int32_t start, end;  // line positions [start, end)
};
constexpr int Q7V_MAX_SPANS = 16;

struct q7v_layer_t {
  int32_t id;
  uint32_t priority;
  uint32_t mode;
  uint32_t blend_select;  // playfields take theirs from each tile
  uint8_t mosaic_on;
  int32_t spans_n;
  q7v_span_t spans[Q7V_MAX_SPANS];
};

int q7v_clip_spans(uint16_t ctrl, const q7v_clip_t *clip, q7v_span_t *spans);
// The line's layers, highest priority first; returns how many.
int q7v_layer_list(const q7v_line_state_t *st, q7v_layer_t *layers);

// One layer pixel of colour c into a mixing record whose mode differs from md.
inline void q7v_mix(q7v_pixel_t &r, uint32_t c, uint32_t pr, uint32_t md, uint32_t bs,
                    const int32_t *lv) {
  if (pr > r.p0) {
    if (md == 1 || md == 2) {
      const uint32_t w = uint32_t(md == 1 ? lv[bs + 2] : lv[bs]);
      if (w == 0) return;
      r.c0 = c;
      r.w0 = w;
      r.p0 = pr;
      r.mode = md;
    } else {
      const uint32_t wa = uint32_t(lv[bs + 2]), wb = uint32_t(lv[bs]);
      if (wa == 0 && wb == 0) return;
      r.c0 = r.c1 = c;
      r.w0 = wa;
      r.w1 = wb;
      r.p0 = r.p1 = pr;
      r.mode = md;
    }
    return;
  }
  if (pr < r.p1) return;
  // The board drops the colour of a second layer that ties the second slot.
  r.c1 = pr == r.p1 ? 0 : c;
  r.p1 = pr;
  r.w1 = uint32_t(r.mode == 1 ? lv[bs] : lv[bs + 2]);
}

void q7v_pixels_reset(q7v_pixel_t *recs, int W, uint32_t bg_colour);

// A palette entry's red, green and blue in the 24-bit lanes at bits 48, 24
// and 0 of one word: two colours times weights of at most 8 fit a lane, and
// the lanes are far enough apart to be gathered by one multiply (q7v_blend).
inline uint64_t q7v_palette_lanes(const uint8_t *pal, uint32_t c) {
  const uint8_t *p = pal + (c & 0x1FFF) * 4;
  return uint64_t(p[1]) << 48 | uint64_t(p[2]) << 24 | p[3];
}

constexpr int Q7V_PAL_ENTRIES = 0x2000;
// Every palette entry in lanes, once per frame.
void q7v_palette_to_lanes(const uint8_t *pal, uint64_t *lanes);

// The output pixel of two colours (in lanes) and their weights.
inline uint32_t q7v_blend(uint64_t l0, uint64_t l1, uint32_t w0, uint32_t w1) {
  constexpr uint64_t LANE_LOW = 0x0001000001000001ull;
  const uint64_t sum = ((l0 * w0 + l1 * w1) >> 3) & (LANE_LOW * 0x1FF);
  const uint64_t ch = (sum | ((sum >> 8) & LANE_LOW) * 0xFF) & (LANE_LOW * 0xFF);  // min(, 255)
  // The lanes added up shifted by 0, 16 and 32 give red (unshifted), green
  // (shifted 16) and blue (shifted 32) side by side in bits 32-55; no two
  // of the nine shifted bytes overlap, so nothing carries.
  return uint32_t((ch * 0x0000000100010001ull) >> 24) | 0xFF;
}

void q7v_output_row(const q7v_pixel_t *recs, int W, const uint8_t *pal, uint32_t *out);

// ---- layer line buffers -----------------------------------------------------

// A layer pixel: 0 where the layer is transparent, else Q7V_OPAQUE | blend
// select << 13 | colour (palette index, 13 bits).
constexpr uint16_t Q7V_OPAQUE = 0x8000;

inline uint16_t q7v_source_pixel(uint32_t colour, uint32_t blend_select) {
  return uint16_t(Q7V_OPAQUE | blend_select << 13 | (colour & 0x1FFF));
}

// Position of an output column the layer's clip spans cut away.
constexpr uint32_t Q7V_CLIPPED = 0xFFFFFFFF;

enum class q7v_source_kind : uint8_t { playfield, text_pivot, sprite_group };

// One layer over the output rows of a line. Its line buffer holds the
// source position of every output column, the same on all rows of a line:
// a position in the source row for playfields (0-1023) and the text/pivot
// layer (0-511), a sprite-layer column for sprite groups. The tiles (or
// characters) of the source row are decoded once, when first shown.
struct q7v_layer_source_t {
  uint32_t *pos;  // W positions, Q7V_CLIPPED outside the spans
  q7v_source_kind kind;
  uint8_t shift;  // log2 of the tile width in positions
  uint32_t blend_select;
  int32_t row = -1;  // source row (pixel row of the layer) held in row_px
  bool decoded[64] = {};
  uint16_t row_px[64 * 16];
  // What decoding needs for the row held.
  const q7v_view_t *view;
  const uint8_t *entries;  // the row's tile entries (playfield) or text map row
  int32_t pal_add;         // playfields
  bool pivot;              // text/pivot layer
  // Sprite groups: the sub-row of the sprite layer, and the group.
  const uint16_t *sprite_row;
  uint32_t group;
};

// Decodes tile column col of the source row into row_px.
void q7v_decode_column(q7v_layer_source_t &src, uint32_t col);

// The layer's pixel at source position p (not Q7V_CLIPPED) of the row.
inline uint32_t q7v_layer_pixel(q7v_layer_source_t &src, uint32_t p) {
  if (src.kind == q7v_source_kind::sprite_group) {
    const uint32_t v = src.sprite_row[p];
    return v != 0 && ((v >> 10) & 3) == src.group ? q7v_source_pixel(v, src.blend_select) : 0;
  }
  const uint32_t col = p >> src.shift;
  if (!src.decoded[col]) q7v_decode_column(src, col);
  return src.row_px[p];
}

// Decodes ahead the tile columns the layer's positions show, most or all of
// them, for a layer the mix reads at every column it is not clipped in: a
// tile first met in the mix costs a mispredicted branch.
void q7v_decode_shown_columns(q7v_layer_source_t &src, int64_t W, int s);

// Fills the layer's line buffer for the line whose state is st.
void q7v_layer_begin_line(const q7v_ctx_t *ctx, const q7v_line_state_t *st,
                          const q7v_layer_t *layer, q7v_layer_source_t *src);
// Points the layer's source at sub-row k of line L; false when the layer
// shows nothing on that row.
bool q7v_layer_row(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *layer,
                   int L, int k, q7v_layer_source_t *src);

// A layer taking part in the mix of one output row.
struct q7v_mix_layer_t {
  uint32_t priority, mode;
  const uint32_t *pos;         // src->pos
  const uint16_t *sprite_row;  // src->sprite_row of a sprite group, else null
  q7v_layer_source_t *src;
};

// Mixes the s output rows of line L into out (the frame), with a source per
// layer kept by the band worker.
void q7v_render_line(const q7v_ctx_t *ctx, const q7v_line_state_t *st, int L,
                     q7v_layer_source_t *sources, uint32_t *out);
