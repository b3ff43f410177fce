// Layer pixel sources: playfields, sprite groups and the text/pivot layer,
// each written straight into the mixing records of one output row.
#include "board/q7v_internal.h"

namespace {

// Walks output columns x, x + 1, ... keeping the source column c = x / s and,
// for mosaic, the start of c's cell, without a division per column. Mosaic
// cells of m source columns start where (c + 114) mod 432 is a multiple of m.
struct column_walk_t {
  int64_t c;
  int32_t sub, s;
  int32_t phase432, phase_m, m;

  column_walk_t(int64_t x, int scale, int32_t mosaic_size)
      : c(x / scale),
        sub(int32_t(x % scale)),
        s(scale),
        phase432(int32_t((c + 114) % 432)),
        phase_m(phase432 % mosaic_size),
        m(mosaic_size) {}

  void next() {
    if (++sub < s) return;
    sub = 0;
    ++c;
    if (++phase432 == 432) {
      phase432 = 0;
      phase_m = 0;
    } else if (++phase_m == m) {
      phase_m = 0;
    }
  }

  int64_t cell() const { return c - phase_m; }
};

// The record takes a pixel only when its top is of another mode.
bool takes(const q7v_pixel_t &r, uint32_t mode) { return r.mode != mode; }

struct span_range_t {
  int64_t begin, end;  // output columns
};

span_range_t output_columns(const q7v_span_t &sp, int s) {
  return {int64_t(sp.start - Q7V_FIRST_POS) * s, int64_t(sp.end - Q7V_FIRST_POS) * s};
}

// One playfield tile entry as seen on the current tile row.
struct pf_tile_t {
  int32_t column = -1;          // tile column the entry was read for
  const uint8_t *lo = nullptr;  // 8 bytes of the 4-bit plane row; null: transparent
  const uint8_t *hi = nullptr;  // 4 bytes of the upper planes row
  uint32_t mask = 0, colour = 0, blend_select = 0, x_flip = 0;
};

void load_pf_tile(pf_tile_t &t, const q7v_view_t *view, const uint8_t *row_entries, int32_t column,
                  int32_t sy, int32_t pal_add) {
  t.column = column;
  const uint32_t a = q7v_rd16(row_entries, uint32_t(column) * 4);
  const uint32_t n = q7v_rd16(row_entries, uint32_t(column) * 4 + 2) & 0x7FFF;
  if (n >= Q7V_GFX_TILES) {
    t.lo = nullptr;
    return;
  }
  const uint32_t py = uint32_t(sy & 15) ^ (a & 0x8000 ? 15 : 0);
  t.lo = view->tile_gfx_lo + n * 128 + py * 8;
  t.hi = view->tile_gfx_hi + n * 64 + py * 4;
  t.mask = 0x0F | ((a & 0x401) == 0x400 ? 0x10 : 0) | ((a & 0x802) == 0x800 ? 0x20 : 0);
  t.colour = (a & 0x1FF) * 16 + uint32_t(pal_add);
  t.blend_select = (a >> 9) & 1;
  t.x_flip = a & 0x4000 ? 15 : 0;
}

uint32_t pf_pixel(const pf_tile_t &t, int32_t sx) {
  if (!t.lo) return 0;
  const uint32_t px = uint32_t(sx & 15) ^ t.x_flip;
  const uint32_t bit = px & 7;
  const uint8_t *planes = t.hi + (px >> 3) * 2;
  const uint32_t p = ((t.lo[px >> 1] >> ((px & 1) * 4)) & 0xF) | ((planes[0] >> bit) & 1) << 4 |
                     ((planes[1] >> bit) & 1) << 5;
  return p & t.mask;
}

template <bool Mosaic>
void write_playfield(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly, int k,
                     q7v_pixel_t *recs) {
  const int s = ctx->s;
  const q7v_playfield_state_t &P = st->pf[ly->id];
  int32_t sy = int32_t(((int64_t(P.y) + int64_t(P.y_step) * k / s) >> 8) + P.line_offset);
  sy = ctx->flip ? ~sy & 0x1FF : sy & 0x1FF;
  if (!ctx->pf_rows[ly->id][sy >> 4]) return;
  const uint8_t *row_entries = ctx->view->pf + ly->id * 0x2000 + (sy >> 4) * 256;
  const int32_t base = P.x + P.row_scroll + 10 * P.x_zoom - 2560;
  const int32_t z = P.x_zoom;
  const int32_t z_whole = z / s, z_part = z % s;
  pf_tile_t tile;

  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    // offset = (z x x) / s, kept as quotient and remainder along the row;
    // with mosaic x is a multiple of s and the offset exactly z x cell.
    int32_t offset = int32_t(int64_t(z) * cols.begin / s);
    int32_t rem = int32_t(int64_t(z) * cols.begin % s);
    column_walk_t walk(cols.begin, s, st->mosaic_size);
    for (int64_t x = cols.begin; x < cols.end; ++x) {
      int32_t off = offset;
      if constexpr (Mosaic) {
        off = z * int32_t(walk.cell());
        walk.next();
      } else {
        offset += z_whole;
        rem += z_part;
        if (rem >= s) {
          rem -= s;
          ++offset;
        }
      }
      q7v_pixel_t &r = recs[x];
      if (!takes(r, ly->mode)) continue;
      int32_t sx = ((base + off) >> 8) + Q7V_FIRST_POS;
      sx = ctx->flip ? ~sx & 0x3FF : sx & 0x3FF;
      if (tile.column != sx >> 4)
        load_pf_tile(tile, ctx->view, row_entries, sx >> 4, sy, P.pal_add);
      if (const uint32_t p = pf_pixel(tile, sx))
        q7v_mix(r, tile.colour + p, ly->priority, ly->mode, tile.blend_select, st->level);
    }
  }
}

template <bool Mosaic>
void write_sprite_group(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly,
                        int L, int k, q7v_pixel_t *recs) {
  const int s = ctx->s;
  const uint32_t group = uint32_t(ly->id - Q7V_SPRITE_GROUP0);
  const uint16_t *row =
      ctx->sprite_layer + (uint64_t(L - Q7V_FIRST_LINE) * uint64_t(s) + uint64_t(k)) * ctx->W;
  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    column_walk_t walk(cols.begin, s, st->mosaic_size);
    for (int64_t x = cols.begin; x < cols.end; ++x) {
      int64_t xs = x;
      if constexpr (Mosaic) {
        xs = walk.cell() * s;
        walk.next();
      }
      q7v_pixel_t &r = recs[x];
      if (xs < 0 || !takes(r, ly->mode)) continue;
      const uint32_t v = row[xs];
      if (v != 0 && ((v >> 10) & 3) == group)
        q7v_mix(r, v, ly->priority, ly->mode, ly->blend_select, st->level);
    }
  }
}

template <bool Mosaic>
void write_text_pivot(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *ly,
                      int L, q7v_pixel_t *recs) {
  const int s = ctx->s;
  const q7v_view_t *view = ctx->view;
  const bool pivot = st->pivot_on;
  const int32_t mask = pivot ? 0xFF : 0x1FF;
  int32_t sy = (L + ctx->tp_y) & mask;
  if (ctx->flip) sy ^= mask;
  const uint32_t row = uint32_t(sy) >> 3;
  if (!pivot && !ctx->text_rows[row]) return;
  // The pivot layer takes its attributes from one half of the text map.
  const uint32_t map_row =
      pivot ? row + ((uint32_t(ctx->tp_page + 8 * int32_t(row)) >> 3) & 0x20) : row;
  const uint8_t *entries = view->text + map_row * 128;

  for (int i = 0; i < ly->spans_n; ++i) {
    const span_range_t cols = output_columns(ly->spans[i], s);
    column_walk_t walk(cols.begin, s, st->mosaic_size);
    for (int64_t x = cols.begin; x < cols.end; ++x, walk.next()) {
      q7v_pixel_t &r = recs[x];
      if (!takes(r, ly->mode)) continue;
      const int64_t c = Mosaic ? walk.cell() : walk.c;
      int32_t sx = int32_t(c) + ctx->tp_x + Q7V_FIRST_POS;
      sx = ctx->flip ? ~sx & 0x1FF : sx & 0x1FF;
      const uint32_t col = uint32_t(sx) >> 3;
      const uint32_t a = q7v_rd16(entries, col * 2);
      const uint8_t *cell =
          pivot ? view->pivot + (col * 32 + row) * 32 : view->chr + (a & 0xFF) * 32;
      const uint32_t px = uint32_t(sx & 7) ^ (a & 0x100 ? 7 : 0);
      const uint32_t py = uint32_t(sy & 7) ^ (a & 0x8000 ? 7 : 0);
      const uint32_t p = (cell[py * 4 + 3 - (px >> 1)] >> ((px & 1) * 4)) & 0xF;
      if (p)
        q7v_mix(r, ((a >> 9) & 0x3F) * 16 + p, ly->priority, ly->mode, ly->blend_select, st->level);
    }
  }
}

}  // namespace

void q7v_layer_write(const q7v_ctx_t *ctx, const q7v_line_state_t *st, const q7v_layer_t *layer,
                     int L, int k, q7v_pixel_t *recs) {
  const bool mosaic = layer->mosaic_on;
  if (layer->id < Q7V_SPRITE_GROUP0)
    (mosaic ? write_playfield<true> : write_playfield<false>)(ctx, st, layer, k, recs);
  else if (layer->id < Q7V_TEXT_PIVOT)
    (mosaic ? write_sprite_group<true> : write_sprite_group<false>)(ctx, st, layer, L, k, recs);
  else
    (mosaic ? write_text_pivot<true> : write_text_pivot<false>)(ctx, st, layer, L, recs);
}
