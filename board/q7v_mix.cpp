// Line mixing: layer order, clip spans, the mixing records and their output
// through the palette, one output row at a time, column by column.
#include "board/q7v_internal.h"

#include <algorithm>

namespace {

// Layers of equal priority are taken in this order.
constexpr int TIE_ORDER[Q7V_LAYERS] = {8, 4, 0, 7, 3, 6, 2, 5, 1};

void add_span(q7v_span_t *spans, int &n, int32_t start, int32_t end) {
  if (start < end) spans[n++] = {start, end};
}

bool is_sprite_group(int id) { return id >= Q7V_SPRITE_GROUP0 && id < Q7V_TEXT_PIVOT; }

}  // namespace

int q7v_clip_spans(uint16_t ctrl, const q7v_clip_t *clip, q7v_span_t *spans) {
  int n = 0;
  add_span(spans, n, Q7V_FIRST_POS, Q7V_END_POS);
  for (int j = 0; j < 4 && n > 0; ++j) {
    if (!((ctrl >> (8 + j)) & 1)) continue;
    const int32_t a = clip[j].a - 1, b = clip[j].b - 2;
    const bool invert = (((ctrl >> (4 + j)) ^ (ctrl >> 12)) & 1) != 0;
    if (!invert && b < a) continue;  // an empty window cuts nothing away
    q7v_span_t cut[Q7V_MAX_SPANS];
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const q7v_span_t sp = spans[i];
      if (invert) {
        add_span(cut, m, std::max(sp.start, a), std::min(sp.end, b));
      } else {
        add_span(cut, m, sp.start, std::min(sp.end, a));
        add_span(cut, m, std::max(sp.start, b), sp.end);
      }
    }
    std::copy(cut, cut + m, spans);
    n = m;
  }
  return n;
}

int q7v_layer_list(const q7v_line_state_t *st, q7v_layer_t *layers) {
  int n = 0;
  for (const int id : TIE_ORDER) {
    const q7v_layer_state_t &ls = st->layer[id];
    const uint32_t w = ls.ctrl;
    if (!(w & 0x2000)) continue;
    const uint32_t mode = w >> 14;
    if (is_sprite_group(id) ? mode == 0 : mode == 3) continue;
    q7v_layer_t ly;
    ly.id = id;
    ly.priority = w & 0xF;
    ly.mode = mode;
    ly.blend_select = ls.blend_select;
    ly.mosaic_on = ls.mosaic_on;
    ly.spans_n = q7v_clip_spans(uint16_t(w), st->clip, ly.spans);
    // After every layer of the same or higher priority: ties keep TIE_ORDER.
    int pos = n++;
    for (; pos > 0 && layers[pos - 1].priority < ly.priority; --pos) layers[pos] = layers[pos - 1];
    layers[pos] = ly;
  }
  return n;
}

void q7v_pixels_reset(q7v_pixel_t *recs, int W, uint32_t bg_colour) {
  const q7v_pixel_t blank{0, bg_colour, 0, 8, 0, 0, Q7V_NO_MODE};
  std::fill(recs, recs + W, blank);
}

void q7v_output_row(const q7v_pixel_t *recs, int W, const uint8_t *pal, uint32_t *out) {
  for (int x = 0; x < W; ++x) {
    const q7v_pixel_t &r = recs[x];
    out[x] = q7v_blend(q7v_palette_lanes(pal, r.c0), q7v_palette_lanes(pal, r.c1), r.w0, r.w1);
  }
}

void q7v_palette_to_lanes(const uint8_t *pal, uint64_t *lanes) {
  for (uint32_t c = 0; c < Q7V_PAL_ENTRIES; ++c) lanes[c] = q7v_palette_lanes(pal, c);
}

namespace {

// Whether column x shows the same as column x - 1: the first `looked` layers,
// all that column x - 1 depended on, give the same pixels at both. At larger
// scales most columns repeat the one to their left.
bool same_as_left(const q7v_mix_layer_t *layers, int looked, int x) {
  for (int i = 0; i < looked; ++i) {
    const q7v_mix_layer_t &ly = layers[i];
    const uint32_t p = ly.pos[x], q = ly.pos[x - 1];
    if (!ly.sprite_row) {
      if (p != q) return false;
    } else if ((p == Q7V_CLIPPED) != (q == Q7V_CLIPPED) ||
               (p != Q7V_CLIPPED && ly.sprite_row[p] != ly.sprite_row[q])) {
      return false;
    }
  }
  return true;
}

// Mixes the layers (highest priority first) into out, column by column,
// taking each layer's pixel only where it can still change the record; with
// LookLeft, a column that shows what the one to its left shows is copied.
// Flattened: a tile decoded in a call out of the loop makes the whole loop
// keep its values where the call cannot clobber them.
template <bool LookLeft>
[[gnu::flatten]] void mix_row(const q7v_mix_layer_t *layers, int n, const int32_t *lv,
                              uint32_t bg_colour, const uint64_t *pal_lanes, int W,
                              uint32_t *out) {
  // Masked once here, every colour a record takes is a palette index.
  q7v_pixel_t blank;
  q7v_pixels_reset(&blank, 1, bg_colour & 0x1FFF);
  int looked = 0;
  for (int x = 0; x < W; ++x) {
    if (LookLeft && x > 0 && same_as_left(layers, looked, x)) {
      out[x] = out[x - 1];
      continue;
    }
    q7v_pixel_t r = blank;
    int i = 0;
    for (; i < n; ++i) {
      const q7v_mix_layer_t &ly = layers[i];
      // Below the second slot's priority a layer changes nothing, and the
      // layers come in falling priority: the rest change nothing either.
      if (ly.priority < r.p1) break;
      // A lower layer of the same mode as the top never writes.
      if (r.mode == ly.mode) continue;
      const uint32_t p = ly.pos[x];
      if (p == Q7V_CLIPPED) continue;
      if (const uint32_t v = q7v_layer_pixel(*ly.src, p))
        q7v_mix(r, v & 0x1FFF, ly.priority, ly.mode, (v >> 13) & 1, lv);
    }
    looked = i;
    out[x] = q7v_blend(pal_lanes[r.c0], pal_lanes[r.c1], r.w0, r.w1);
  }
}

}  // namespace

void q7v_render_line(const q7v_ctx_t *ctx, const q7v_line_state_t *st, int L,
                     q7v_layer_source_t *sources, uint32_t *out) {
  q7v_layer_t layers[Q7V_LAYERS];
  const int n = q7v_layer_list(st, layers);
  const uint64_t W = ctx->W;
  for (int i = 0; i < n; ++i) q7v_layer_begin_line(ctx, st, &layers[i], &sources[i]);
  bool shown[Q7V_LAYERS] = {};
  int32_t rows[Q7V_LAYERS] = {};
  for (int k = 0; k < ctx->s; ++k) {
    // Only the layers that show anything on the row take part in the mix.
    q7v_mix_layer_t mixed[Q7V_LAYERS];
    int m = 0;
    // A row whose layers show the same source rows as the row above (and
    // whose sprite-layer row is the same) is the same picture.
    bool repeats = k > 0, sprites = false;
    for (int i = 0; i < n; ++i) {
      q7v_layer_source_t &src = sources[i];
      const bool shows = q7v_layer_row(ctx, st, &layers[i], L, k, &src);
      repeats = repeats && shows == shown[i] && (!shows || src.row == rows[i]);
      shown[i] = shows;
      rows[i] = src.row;
      if (!shows) continue;
      const bool sprite = src.kind == q7v_source_kind::sprite_group;
      sprites = sprites || sprite;
      mixed[m++] = {layers[i].priority, layers[i].mode, src.pos, sprite ? src.sprite_row : nullptr,
                    &src};
    }
    uint32_t *row = out + (uint64_t(L - Q7V_FIRST_LINE) * uint64_t(ctx->s) + uint64_t(k)) * W;
    const uint16_t *sprite_row = ctx->sprite_layer + (row - out);
    if (repeats && (!sprites || std::equal(sprite_row, sprite_row + W, sprite_row - W))) {
      std::copy(row - W, row, row);
    } else {
      // The top layer is read wherever it is not clipped.
      if (m > 0) q7v_decode_shown_columns(*mixed[0].src, int64_t(W), ctx->s);
      // At scale 1 a column seldom repeats the one to its left: looking
      // costs more than it saves.
      const uint32_t bg = uint32_t(st->bg_colour);
      if (ctx->s == 1)
        mix_row<false>(mixed, m, st->level, bg, ctx->pal_lanes, int(W), row);
      else
        mix_row<true>(mixed, m, st->level, bg, ctx->pal_lanes, int(W), row);
    }
  }
}
