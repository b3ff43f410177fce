// Side-panel pixels: the cabinet chassis under every panel, the procedural
// art used when a side has no BMP, the fitting of BMP art into a panel, and
// the bevels that finish them. Pure functions of their arguments; they run
// only when a panel texture is rebuilt.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/bezel.h"
#include "frontend/bezel_parts.h"

namespace tvn_bezel {
namespace {

int clamp_byte(int v) { return std::clamp(v, 0, 255); }

// Column of a pixel at a distance from the panel's inner edge (the one
// touching the picture) or from its outer edge.
int inner_col(int w, bool left, int d) { return left ? w - 1 - d : d; }
int outer_col(int w, bool left, int d) { return left ? d : w - 1 - d; }

// Bilinear sample of one channel at (sx, sy) from the four neighbours.
double bilerp(int p00, int p10, int p01, int p11, double fx, double fy) {
  return (p00 * (1 - fx) + p10 * fx) * (1 - fy) + (p01 * (1 - fx) + p11 * fx) * fy + 0.5;
}

// Accent line across the art band on row y: brightest in the middle.
void accent_line(std::vector<uint32_t> &out, int w, int y, int x0, int iw, Rgb accent) {
  for (int c = 4; c <= iw - 5; ++c) {
    float t = std::max(0.0f, 0.25f * (0.35f + 0.65f * (1 - 2 * std::fabs(float(c) / iw - 0.5f))));
    uint32_t &p = out[size_t(y) * w + x0 + c];
    p = blend_toward(p, accent, t);
  }
}

}  // namespace

uint32_t blend_toward(uint32_t p, Rgb k, float a) {
  Rgb c = rgb_of(p);
  auto mix = [a](int from, int to) { return clamp_byte(int(from * (1 - a) + to * a + 0.5f)); };
  return argb(mix(c.r, k.r), mix(c.g, k.g), mix(c.b, k.b));
}

int bevel_width(int w) { return std::clamp(int(std::lround(0.055 * w)), 6, 12); }

Rgb accent_color(bool left) { return left ? Rgb{68, 232, 140} : Rgb{72, 188, 255}; }
Rgb side_tint(bool left) { return left ? Rgb{56, 225, 155} : Rgb{64, 170, 250}; }

void fill_cabinet_chassis(std::vector<uint32_t> &pixels, int w, int h, bool left) {
  if (w <= 0 || h <= 0) {
    pixels.clear();
    return;
  }
  pixels.assign(size_t(w) * h, argb(11, 14, 20));
  const float hd = float(std::max(1, h - 1));
  const float wd = float(std::max(1, w - 1));
  const Rgb k = left ? Rgb{38, 165, 105} : Rgb{42, 130, 205};
  // What depends on the column alone is worked out once per column.
  std::vector<float> shade(w);  // 1 - u, u being 0 at the inner edge
  std::vector<Rgb> sheen(w);    // the inner-edge sheen over the innermost third
  for (int x = 0; x < w; ++x) {
    const float u = (left ? w - 1 - x : x) / wd;
    const float a = 0.09f * std::max(0.0f, 1 - 3 * u);
    shade[x] = 1 - u;
    sheen[x] = {int(k.r * a), int(k.g * a), int(k.b * a)};
  }
  for (int y = 0; y < h; ++y) {
    const float g = 1 - 0.45f * std::fabs(y / hd - 0.45f);  // brightest at 45 % height
    const int s = (y & 1) ? -1 : 1;
    uint32_t *row = &pixels[size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      const int m = (x + y) & 3;
      const int n = s + (m == 0 ? 5 : m == 2 ? -3 : 0);
      const float lit = shade[x] * g;
      row[x] = argb(clamp_byte(int(13 + 7 * lit) + sheen[x].r + n),
                    clamp_byte(int(17 + 9 * lit) + sheen[x].g + n),
                    clamp_byte(int(23 + 12 * lit) + sheen[x].b + n));
    }
  }
}

void bake_cabinet_bevels(std::vector<uint32_t> &pixels, int w, int h, bool left) {
  if (w <= 0 || h <= 0 || pixels.size() < size_t(w) * h) return;
  const int bw = bevel_width(w);
  const Rgb accent = accent_color(left);
  const float shade[3] = {0.55f, 0.28f, 0.12f};
  const float pi = 3.14159265358979f;
  for (int y = 0; y < h; ++y) {
    const float s = 0.72f + 0.28f * std::sin(pi * y / std::max(1, h - 1));
    uint32_t *row = &pixels[size_t(y) * w];
    for (int d = 0; d < std::min(w, 3); ++d) {
      uint32_t &p = row[outer_col(w, left, d)];
      p = blend_toward(p, {4, 6, 9}, shade[d]);
    }
    if (w - bw >= 1) {
      const int n = std::min(w - bw, 10);
      for (int j = 0; j < n; ++j) {
        const float f = 1 - float(j) / n;
        uint32_t &p = row[inner_col(w, left, bw + j)];
        p = blend_toward(p, accent, std::clamp(0.22f * s * f * f, 0.0f, 1.0f));
      }
    }
    for (int d = 0; d < std::min(bw, w); ++d) {
      uint32_t v;
      if (d <= 1) {
        v = argb(5, 7, 11);
      } else if (d == 2) {
        v = argb(16, 22, 30);
      } else if (d <= 4) {  // two bright accent lines
        const float k = (0.85f + 0.15f * s) * (d == 3 ? 1.0f : 0.72f);
        v = argb(clamp_byte(int(accent.r * k)), clamp_byte(int(accent.g * k)),
                 clamp_byte(int(accent.b * k)));
      } else if (d == bw - 1) {
        v = argb(8, 11, 16);
      } else {  // brushed metal
        const float m = (38 - 14.0f * (d - 4) / (bw - 5)) * s;
        v = argb(clamp_byte(int(0.85f * m)), clamp_byte(int(0.96f * m)),
                 clamp_byte(int(1.15f * m)));
      }
      row[inner_col(w, left, d)] = v;
    }
  }
}

void build_panel_texture(const std::vector<uint32_t> &art, int art_w, int art_h, int w, int h,
                         bool left, bool reserve, float plate_h, std::vector<uint32_t> &out) {
  fill_cabinet_chassis(out, w, h, left);
  if (out.empty()) return;
  // Never read past the image, whatever size the caller claims for it.
  if (art_w <= 0 || art_h <= 0 || art.size() < size_t(art_w) * size_t(art_h)) {
    bake_cabinet_bevels(out, w, h, left);
    return;
  }
  const int bw = bevel_width(w);
  const int inner = w - bw;
  const int iw = std::max(1, inner);
  const int x0 = left ? 0 : bw;  // the art keeps clear of the bevel strip

  // The art band starts below the plates drawn over this side.
  int y0;
  if (left) {
    float top = BezelRenderer::hiscore_plate_height(float(w), float(h)) + 6 + 0.012f * h;
    if (reserve) top += plate_h + 6;
    y0 = std::max(0, int(std::ceil(top)));
  } else if (reserve) {
    y0 = std::max(0, int(std::ceil(plate_h + 6 + 0.012f * h)));
  } else {
    y0 = 8;
  }
  const double scale = double(iw) / art_w;
  y0 = std::min(y0, h - 1);
  int y1 = std::min(h, std::max(y0 + 1, h - 6));
  int avail = y1 - y0;

  // Letterbox an image shorter than the band; crop a taller one evenly.
  double src_top = 0;
  const double sh = art_h * scale;
  if (sh <= avail) {
    const int n = std::max(1, int(std::lround(sh)));
    y0 += (avail - n) / 2;
    y1 = std::min(y1, y0 + n);
    avail = y1 - y0;
  } else {
    src_top = (art_h - avail / scale) * 0.5;
  }
  const int fade = avail >= 96 ? 12 : std::max(1, avail) >> 3;

  // Narrow panels leave no room inside the bevel; nothing is written past
  // the panel's own columns.
  const int cols = std::min(iw, w - x0);
  for (int r = 0; r < avail && cols > 0; ++r) {
    const double sy = std::clamp(r / scale + src_top, 0.0, double(art_h - 1));
    const int iy = std::clamp(int(sy), 0, art_h - 1);
    const double fy = sy - iy;
    const int iy1 = std::min(iy + 1, art_h - 1);
    float k = 1;
    const int e = std::min(r, avail - 1 - r);
    if (fade > 0 && e < fade) {
      const float q = float(e + 1) / (fade + 1);
      k = (3 - 2 * q) * q * q;  // smoothstep
    }
    const bool blended = k < 0.999f;
    const uint32_t *top_row = &art[size_t(iy) * art_w];
    const uint32_t *bot_row = &art[size_t(iy1) * art_w];
    uint32_t *dst = &out[size_t(y0 + r) * w + x0];
    for (int c = 0; c < cols; ++c) {
      const double sx = std::min(c / scale, double(art_w - 1));
      const int ix = std::min(int(sx), art_w - 1);
      const double fx = sx - ix;
      const int ix1 = std::min(ix + 1, art_w - 1);
      const Rgb a = rgb_of(top_row[ix]), b = rgb_of(top_row[ix1]);
      const Rgb cc = rgb_of(bot_row[ix]), d = rgb_of(bot_row[ix1]);
      int v[3] = {int(bilerp(a.r, b.r, cc.r, d.r, fx, fy)),
                  int(bilerp(a.g, b.g, cc.g, d.g, fx, fy)),
                  int(bilerp(a.b, b.b, cc.b, d.b, fx, fy))};
      if (blended) {
        const Rgb old = rgb_of(dst[c]);
        const int o[3] = {old.r, old.g, old.b};
        for (int i = 0; i < 3; ++i) v[i] = int(v[i] * k + o[i] * (1 - k) + 0.5f);
      }
      dst[c] = argb(clamp_byte(v[0]), clamp_byte(v[1]), clamp_byte(v[2]));
    }
  }

  const Rgb accent = accent_color(left);
  if (y0 > 6 && y0 < h && inner > 8) accent_line(out, w, y0 - 2, x0, iw, accent);
  if (y1 < h - 6 && y1 >= 1 && y1 + 1 < h - 2 && inner > 8)
    accent_line(out, w, y1 + 1, x0, iw, accent);
  bake_cabinet_bevels(out, w, h, left);
}

}  // namespace tvn_bezel

using namespace tvn_bezel;

void BezelRenderer::bake_side_art(std::vector<uint32_t> &pixels, int w, int h, bool left) const {
  fill_cabinet_chassis(pixels, w, h, left);
  if (pixels.empty()) return;
  const Rgb tint = side_tint(left);

  // A soft glow a little below the middle of the panel.
  std::vector<float> glow_x(w);
  for (int x = 0; x < w; ++x)
    glow_x[x] = 0.16f * std::max(0.0f, 1 - 1.9f * std::fabs(float(x) / std::max(1, w - 1) - 0.5f));
  for (int y = 0; y < h; ++y) {
    const float fy = std::max(0.0f, 1 - 1.8f * std::fabs(float(y) / std::max(1, h - 1) - 0.58f));
    if (fy <= 0) continue;
    uint32_t *row = &pixels[size_t(y) * w];
    for (int x = 0; x < w; ++x) {
      const float a = glow_x[x] * fy;
      if (a > 0.005f) row[x] = blend_toward(row[x], tint, a);
    }
  }

  // Sixteen translucent bubbles: faint in the middle, strongest at the rim,
  // with a highlight up and to the left.
  const float phase = left ? 0.3f : 1.7f;
  for (int i = 0; i < 16; ++i) {
    const float f = i == 0 ? 0.0f : std::sin(1.9f * i);
    const float r = (0.065f + 0.018f * (i % 5)) * w;
    const int k = int(std::ceil(r));
    const int cx = int((0.48f + 0.25f * std::sin(2.4f * i + phase)) * w);
    const int cy = int((0.34f + 0.041f * i + 0.018f * f) * h);
    for (int dy = -k; dy <= k; ++dy) {
      const int y = cy + dy;
      if (y < 0 || y >= h) continue;
      uint32_t *row = &pixels[size_t(y) * w];
      for (int dx = -k; dx <= k; ++dx) {
        const int x = cx + dx;
        const float q = float(dx * dx + dy * dy) / (r * r);
        if (q > 1 || x < 0 || x >= w) continue;
        const float e =
            std::clamp((0.62f * std::pow(std::sqrt(q), 2.8f) + 0.08f) * 0.65f, 0.0f, 1.0f);
        uint32_t p = blend_toward(row[x], tint, e);
        const float hx = dx / r + 0.36f, hy = dy / r + 0.36f;
        const float m = 1 - 3.4f * std::sqrt(hx * hx + hy * hy);
        if (m > 0) p = blend_toward(p, {245, 255, 255}, std::min(1.0f, 0.85f * m * m));
        row[x] = p;
      }
    }
  }
  bake_cabinet_bevels(pixels, w, h, left);
}
