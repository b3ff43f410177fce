// Layer pixel sources: playfields, sprite groups and the text/pivot layer.
// Each keeps a line buffer of the source position of every output column;
// a tile or character row is decoded once, when the row first shows it, not
// again for every pixel.
#include "board/q7v_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Calls f(x0, x1, cell) for each run [x0, x1) of the output columns [begin,
// end) whose source columns (x / s) lie in one mosaic cell, which starts at
// source column `cell`. Cells of m source columns start where (c + 114) mod
// 432 is a multiple of m.
template <class F>
void for_each_cell(int64_t begin, int64_t end, int s, int32_t m, F f) {
  int64_t c = begin / s;
  int32_t phase432 = int32_t((c + 114) % 432);
  int32_t phase_m = phase432 % m;
  for (int64_t x = begin; x < end;) {
    const int32_t cols = std::min(m - phase_m, 432 - phase432);
    const int64_t x1 = std::min(end, (c + cols) * s);
    f(x, x1, c - phase_m);
    x = x1;
    c += cols;
    phase432 += cols;
    phase_m += cols;
    if (phase432 == 432) {
      phase432 = 0;
      phase_m = 0;
    } else if (phase_m == m) {
      phase_m = 0;
    }
  }
}

// Calls f(x0, x1, c) for each run [x0, x1) of the output columns [begin,
// end) that show source column c.
template <class F>
void for_each_column(int64_t begin, int64_t end, int s, F f) {
  for (int64_t x = begin, c = begin / s; x < end; ++c) {
    const int64_t x1 = std::min(end, (c + 1) * s);
    f(x, x1, c);
    x = x1;
  }
}

struct span_range_t {
  int64_t begin, end;  // output columns
};

span_range_t output_columns(const q7v_span_t &sp, int s) {
  return {int64_t(sp.start - Q7V_FIRST_POS) * s, int64_t(sp.end - Q7V_FIRST_POS) * s};
}

// Marks the columns outside the layer's spans (which are in order and
// disjoint) clipped; the positions pass writes every column inside them.
void clip_outside_spans(const q7v_layer_t *ly, int s, int64_t W, uint32_t *pos) {
  int64_t from = 0;
  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    std::fill(pos + from, pos + cols.begin, Q7V_CLIPPED);
    from = cols.end;
  }
  std::fill(pos + from, pos + W, Q7V_CLIPPED);
}

// Byte i of SPREAD[b] is bit i of b: one bit plane to eight pixel bytes.
constexpr auto SPREAD = [] {
  std::array<uint64_t, 256> t{};
  for (uint32_t b = 0; b < 256; ++b)
    for (uint32_t i = 0; i < 8; ++i) t[b] |= uint64_t((b >> i) & 1) << (8 * i);
  return t;
}();

// Four source pixels held in the 16-bit lanes of a word, pixel i in lane i.
void store_lanes(uint64_t lanes, uint16_t *out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &lanes, 8);
  } else {
    for (int i = 0; i < 4; ++i) out[i] = uint16_t(lanes >> (16 * i));
  }
}

// Eight pixel bytes (pixel i in byte i) as source pixels of the colour and
// blend select; a zero byte is transparent. Four pixels at a time in the
// 16-bit lanes of a word, none of whose sums carries into the next lane.
void store_pixels(uint64_t bytes, uint32_t colour, uint32_t blend_select, uint16_t *out) {
  constexpr uint64_t LANES = 0x0001000100010001ull;
  const uint64_t colours = LANES * (colour & 0x1FFF);
  const uint64_t tags = LANES * (Q7V_OPAQUE | blend_select << 13);
  for (int h = 0; h < 2; ++h) {
    uint64_t p = uint32_t(bytes >> (32 * h));
    p = (p | p << 16) & 0x0000FFFF0000FFFFull;
    p = (p | p << 8) & 0x00FF00FF00FF00FFull;
    const uint64_t shown = (p + LANES * 0x7FFF) & LANES * 0x8000;  // bit 15 of a non-zero lane
    const uint64_t opaque = shown | (shown - (shown >> 15));       // all bits of a non-zero lane
    store_lanes((((colours + p) & LANES * 0x1FFF) | tags) & opaque, out + 4 * h);
  }
}

// Mirrors the row of pixel bytes when asked, through a mask: whether a tile
// is mirrored follows no pattern a branch could learn.
void mirror_if(uint64_t half[2], bool mirrored) {
  const uint64_t mask = -uint64_t(mirrored);
  uint64_t mirror[2] = {half[0], half[1]};
  q7v_mirror_row(mirror);
  for (int h = 0; h < 2; ++h) half[h] = (mirror[h] & mask) | (half[h] & ~mask);
}

// The two pixels of a text character byte in 16-bit lanes, each 0 or
// Q7V_OPAQUE | pixel: the low nibble first, from entry 256 on the high one.
constexpr auto TEXT_PAIRS = [] {
  std::array<uint32_t, 512> t{};
  const auto lane = [](uint32_t p) { return p ? Q7V_OPAQUE | p : 0u; };
  for (uint32_t b = 0; b < 256; ++b) {
    t[b] = lane(b & 0xF) | lane(b >> 4) << 16;
    t[256 + b] = lane(b >> 4) | lane(b & 0xF) << 16;
  }
  return t;
}();

// Decodes row sy & 15 of the tile at the column into 16 source pixels,
// mirror applied.
void decode_pf_tile(uint16_t *out, const q7v_view_t *view, const uint8_t *row_entries,
                    uint32_t column, int32_t sy, int32_t pal_add) {
  const uint32_t a = q7v_rd16(row_entries, column * 4);
  const uint32_t n = q7v_rd16(row_entries, column * 4 + 2) & 0x7FFF;
  if (n >= Q7V_GFX_TILES) {
    std::fill(out, out + 16, 0);
    return;
  }
  const uint32_t py = uint32_t(sy & 15) ^ (a & 0x8000 ? 15 : 0);
  const uint8_t *lo = view->tile_gfx_lo + n * 128 + py * 8;
  const uint8_t *hi = view->tile_gfx_hi + n * 64 + py * 4;
  // The row's 16 pixels as bytes: the 4-bit plane two pixels a byte, the
  // upper planes a bit each, eight pixels to a byte pair.
  uint64_t half[2];
  q7v_low_plane(lo, half[0], half[1]);
  const uint64_t masks =
      0x0101010101010101ull *
      (0x0F | ((a & 0x401) == 0x400 ? 0x10 : 0) | ((a & 0x802) == 0x800 ? 0x20 : 0));
  for (int h = 0; h < 2; ++h)
    half[h] = (half[h] | SPREAD[hi[2 * h]] << 4 | SPREAD[hi[2 * h + 1]] << 5) & masks;
  mirror_if(half, a & 0x4000);
  const uint32_t colour = (a & 0x1FF) * 16 + uint32_t(pal_add);
  const uint32_t blend_select = (a >> 9) & 1;
  store_pixels(half[0], colour, blend_select, out);
  store_pixels(half[1], colour, blend_select, out + 8);
}

// Playfield source row of sub-row k, screen flip applied.
int32_t pf_source_row(const q7v_ctx_t *ctx, const q7v_playfield_state_t &P, int k) {
  const int32_t sy =
      int32_t(((int64_t(P.y) + int64_t(P.y_step) * k / ctx->s) >> 8) + P.line_offset);
  return ctx->flip ? ~sy & 0x1FF : sy & 0x1FF;
}

template <bool Mosaic>
void playfield_positions(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly,
                         uint32_t *pos) {
  const int s = ctx->s;
  const q7v_playfield_state_t &P = st->pf[ly->id];
  const int32_t base = P.x + P.row_scroll + 10 * P.x_zoom - 2560;
  const int32_t z = P.x_zoom;
  const int32_t z_whole = z / s, z_part = z % s;
  const uint32_t flip_mask = ctx->flip ? 0x3FF : 0;
  auto position = [&](int32_t offset) {
    return (uint32_t(((base + offset) >> 8) + Q7V_FIRST_POS) & 0x3FF) ^ flip_mask;
  };
  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    if constexpr (Mosaic) {
      // x is a multiple of s in a mosaic cell: the offset is z x cell.
      for_each_cell(cols.begin, cols.end, s, st->mosaic_size,
                    [&](int64_t x0, int64_t x1, int64_t cell) {
                      std::fill(pos + x0, pos + x1, position(z * int32_t(cell)));
                    });
      continue;
    }
    // offset = (z x x) / s, kept as quotient and remainder along the row.
    int32_t offset = int32_t(int64_t(z) * cols.begin / s);
    int32_t rem = int32_t(int64_t(z) * cols.begin % s);
    if (z_part == 0) {  // always so at scale 1: a plain step
      // base + offset kept in one unsigned sum, a loop that vectorises.
      uint32_t *row = pos + cols.begin;
      const int32_t n = int32_t(cols.end - cols.begin);
      uint32_t sum = uint32_t(base + offset);
      for (int32_t k = 0; k < n; ++k, sum += uint32_t(z_whole))
        row[k] = (uint32_t((int32_t(sum) >> 8) + Q7V_FIRST_POS) & 0x3FF) ^ flip_mask;
      continue;
    }
    for (int64_t x = cols.begin; x < cols.end; ++x) {
      pos[x] = position(offset);
      offset += z_whole;
      rem += z_part;
      if (rem >= s) {
        rem -= s;
        ++offset;
      }
    }
  }
}

template <bool Mosaic>
void text_pivot_positions(const q7v_ctx_t *ctx, const q7v_line_state_t *st,
                          const q7v_layer_t *ly, uint32_t *pos) {
  const int s = ctx->s;
  const uint32_t flip_mask = ctx->flip ? 0x1FF : 0;
  auto position = [&](int64_t c) {
    return (uint32_t(int32_t(c) + ctx->tp_x + Q7V_FIRST_POS) & 0x1FF) ^ flip_mask;
  };
  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    const auto fill = [&](int64_t x0, int64_t x1, int64_t c) {
      std::fill(pos + x0, pos + x1, position(c));
    };
    if constexpr (Mosaic) {
      for_each_cell(cols.begin, cols.end, s, st->mosaic_size, fill);
    } else if (s == 1) {  // one position per column: a loop that vectorises
      uint32_t *row = pos + cols.begin;
      const int32_t n = int32_t(cols.end - cols.begin), c0 = int32_t(cols.begin);
      for (int32_t k = 0; k < n; ++k) row[k] = position(c0 + k);
    } else {
      for_each_column(cols.begin, cols.end, s, fill);
    }
  }
}

template <bool Mosaic>
void sprite_positions(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly,
                      uint32_t *pos) {
  const int s = ctx->s;
  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    if constexpr (Mosaic) {
      for_each_cell(cols.begin, cols.end, s, st->mosaic_size,
                    [&](int64_t x0, int64_t x1, int64_t cell) {
                      // Left of the layer a mosaic cell shows nothing.
                      std::fill(pos + x0, pos + x1, cell < 0 ? Q7V_CLIPPED : uint32_t(cell * s));
                    });
    } else {
      uint32_t *row = pos + cols.begin;
      const int32_t n = int32_t(cols.end - cols.begin), c0 = int32_t(cols.begin);
      for (int32_t k = 0; k < n; ++k) row[k] = uint32_t(c0 + k);
    }
  }
}

void decode_text_cell(const q7v_layer_source_t &src, uint32_t col, uint16_t *out) {
  const int32_t sy = src.row;
  const uint32_t row = uint32_t(sy) >> 3;
  const uint32_t a = q7v_rd16(src.entries, col * 2);
  const uint8_t *cell =
      src.pivot ? src.view->pivot + (col * 32 + row) * 32 : src.view->chr + (a & 0xFF) * 32;
  const uint8_t *r = cell + (uint32_t(sy & 7) ^ (a & 0x8000 ? 7 : 0)) * 4;
  // Unmirrored, the row's last byte holds pixels 0 and 1 (its low nibble
  // pixel 0); mirrored, its first byte does (its high nibble pixel 0). Both
  // through tables and index arithmetic: mirroring follows no pattern.
  const uint32_t mirrored = (a >> 8) & 1;
  const uint32_t *pairs = TEXT_PAIRS.data() + 256 * mirrored;
  const uint32_t order = 3 * (mirrored ^ 1);
  constexpr uint64_t LANES = 0x0001000100010001ull;
  const uint64_t colours = LANES * (src.blend_select << 13 | ((a >> 9) & 0x3F) * 16);
  for (uint32_t h = 0; h < 2; ++h) {
    const uint64_t q = pairs[r[(2 * h) ^ order]] | uint64_t(pairs[r[(2 * h + 1) ^ order]]) << 32;
    const uint64_t opaque = q & LANES * Q7V_OPAQUE;
    store_lanes(q | (colours & (opaque - (opaque >> 15))), out + 4 * h);
  }
}

// Holds source row `row` of the layer, decoded afresh unless already held.
void hold_row(q7v_layer_source_t *src, int32_t row) {
  if (src->row == row) return;
  src->row = row;
  std::fill(src->decoded, src->decoded + 64, false);
}

bool playfield_row(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly, int k,
                   q7v_layer_source_t *src) {
  const q7v_playfield_state_t &P = st->pf[ly->id];
  const int32_t sy = pf_source_row(ctx, P, k);
  if (!ctx->pf_rows[ly->id][sy >> 4]) return false;
  hold_row(src, sy);
  src->entries = ctx->view->pf + ly->id * 0x2000 + (sy >> 4) * 256;
  src->pal_add = P.pal_add;
  return true;
}

bool text_pivot_row(const q7v_ctx_t *ctx, const q7v_line_state_t *st, int L,
                    q7v_layer_source_t *src) {
  const bool pivot = st->pivot_on;
  const int32_t mask = pivot ? 0xFF : 0x1FF;
  int32_t sy = (L + ctx->tp_y) & mask;
  if (ctx->flip) sy ^= mask;
  const uint32_t row = uint32_t(sy) >> 3;
  if (!pivot && !ctx->text_rows[row]) return false;
  hold_row(src, sy);
  src->pivot = pivot;
  // The pivot layer takes its attributes from one half of the text map.
  const uint32_t map_row =
      pivot ? row + ((uint32_t(ctx->tp_page + 8 * int32_t(row)) >> 3) & 0x20) : row;
  src->entries = ctx->view->text + map_row * 128;
  return true;
}

}  // namespace

void q7v_decode_column(q7v_layer_source_t &src, uint32_t col) {
  if (src.kind == q7v_source_kind::playfield)
    decode_pf_tile(src.row_px + col * 16, src.view, src.entries, col, src.row, src.pal_add);
  else
    decode_text_cell(src, col, src.row_px + col * 8);
  src.decoded[col] = true;
}

void q7v_decode_shown_columns(q7v_layer_source_t &src, int64_t W, int s) {
  if (src.kind == q7v_source_kind::sprite_group) return;
  // Unzoomed or shrunk, a run of positions reaches a new tile column at most
  // once in a tile's width of output columns.
  const int64_t step = int64_t(s) << src.shift;
  const auto decode_at = [&](int64_t x) {
    const uint32_t p = src.pos[x];
    if (p != Q7V_CLIPPED && !src.decoded[p >> src.shift]) q7v_decode_column(src, p >> src.shift);
  };
  for (int64_t x = 0; x < W; x += step) decode_at(x);
  decode_at(W - 1);
}

void q7v_layer_begin_line(const q7v_ctx_t *ctx, const q7v_line_state_t *st,
                          const q7v_layer_t *layer, q7v_layer_source_t *src) {
  src->view = ctx->view;
  src->blend_select = layer->blend_select;
  // A new line may show other pixels at the same source row number (its
  // playfield state or the pivot switch differ): decode afresh.
  src->row = -1;
  clip_outside_spans(layer, ctx->s, int64_t(ctx->W), src->pos);
  const bool mosaic = layer->mosaic_on;
  if (layer->id < Q7V_SPRITE_GROUP0) {
    src->kind = q7v_source_kind::playfield;
    src->shift = 4;
    (mosaic ? playfield_positions<true> : playfield_positions<false>)(ctx, st, layer, src->pos);
  } else if (layer->id < Q7V_TEXT_PIVOT) {
    src->kind = q7v_source_kind::sprite_group;
    src->group = uint32_t(layer->id - Q7V_SPRITE_GROUP0);
    (mosaic ? sprite_positions<true> : sprite_positions<false>)(ctx, st, layer, src->pos);
  } else {
    src->kind = q7v_source_kind::text_pivot;
    src->shift = 3;
    (mosaic ? text_pivot_positions<true> : text_pivot_positions<false>)(ctx, st, layer, src->pos);
  }
}

bool q7v_layer_row(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *layer,
                   int L, int k, q7v_layer_source_t *src) {
  if (layer->spans_n == 0) return false;
  switch (src->kind) {
    case q7v_source_kind::playfield:
      return playfield_row(ctx, st, layer, k, src);
    case q7v_source_kind::text_pivot:
      return text_pivot_row(ctx, st, L, src);
    default: {
      const uint64_t row = uint64_t(L - Q7V_FIRST_LINE) * uint64_t(ctx->s) + uint64_t(k);
      src->sprite_row = ctx->sprite_layer + row * ctx->W;
      return true;
    }
  }
}
