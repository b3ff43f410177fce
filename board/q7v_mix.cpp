// Line mixing: layer order, clip spans, the mixing records and their output
// through the palette.
#include "board/q7v_internal.h"

#include <algorithm>

namespace {

// Layers of equal priority are taken in this order.
constexpr int TIE_ORDER[Q7V_LAYERS] = {8, 4, 0, 7, 3, 6, 2, 5, 1};

void add_span(q7v_span_t *spans, int &n, int32_t start, int32_t end) {
  if (start < end) spans[n++] = {start, end};
}

bool is_sprite_group(int id) { return id >= Q7V_SPRITE_GROUP0 && id < Q7V_TEXT_PIVOT; }

uint32_t channel(const uint8_t *p0, const uint8_t *p1, uint32_t w0, uint32_t w1, int byte) {
  return std::min((p0[byte] * w0 + p1[byte] * w1) >> 3, 255u);
}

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
    const uint8_t *p0 = pal + (r.c0 & 0x1FFF) * 4;
    const uint8_t *p1 = pal + (r.c1 & 0x1FFF) * 4;
    out[x] = channel(p0, p1, r.w0, r.w1, 1) << 24 | channel(p0, p1, r.w0, r.w1, 2) << 16 |
             channel(p0, p1, r.w0, r.w1, 3) << 8 | 0xFF;
  }
}

void q7v_render_line(const q7v_ctx_t *ctx, const q7v_line_state_t *st, int L, q7v_pixel_t *recs,
                     uint32_t *out) {
  q7v_layer_t layers[Q7V_LAYERS];
  const int n = q7v_layer_list(st, layers);
  const int W = int(ctx->W);
  for (int k = 0; k < ctx->s; ++k) {
    q7v_pixels_reset(recs, W, uint32_t(st->bg_colour));
    for (int i = 0; i < n; ++i) q7v_layer_write(ctx, st, &layers[i], L, k, recs);
    const uint64_t row = uint64_t(L - Q7V_FIRST_LINE) * uint64_t(ctx->s) + uint64_t(k);
    q7v_output_row(recs, W, ctx->view->pal, out + row * ctx->W);
  }
}
