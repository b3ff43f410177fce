/*
 * Builds the renderer's input memory by hand for tests and renders pictures from it. Callers place
 * pixels, map entries, sprite entries and line words, and the helpers encode them into the byte
 * layouts the renderer reads. A view then lends pointers to these buffers, and rendering fills a
 * new picture from it. One ready scene has a palette from which a pixel can be turned back into
 * its palette index; another fills everything from a seed. Later writes replace earlier ones,
 * except that enable bits in line RAM only accumulate.
 */
#include "tests/video/video_fixture.h"

#include <random>

// Undoes the palette of exact_scene, so it is meaningful only with that palette. Entry 0x1234
// renders as 0x341211FF, whose top byte is the index's low half and whose next byte is its high
// half. A pixel that does not end in 0x11FF yields VIDEO_NOT_EXACT.
uint32_t video_index_of(uint32_t pixel) {
  if ((pixel & 0xFFFF) != 0x11FF) return VIDEO_NOT_EXACT;
  return (pixel >> 24) | ((pixel >> 16) & 0xFF) << 8;
}

// Stores the high byte first and drops bits above 16. An offset outside the buffer throws instead
// of writing past it.
void video_w16(std::vector<uint8_t> &mem, uint32_t off, uint32_t v) {
  mem.at(off) = uint8_t(v >> 8);
  mem.at(off + 1) = uint8_t(v);
}

// Sizing the vectors also zeroes them, so a test starts from blank memory and sets only what it
// needs.
VideoFixture::VideoFixture()
    : tile_lo(Q7V_TILE_GFX_LO_SIZE),
      tile_hi(Q7V_TILE_GFX_HI_SIZE),
      sprite_lo(Q7V_SPRITE_GFX_LO_SIZE),
      sprite_hi(Q7V_SPRITE_GFX_HI_SIZE),
      pal(Q7V_PAL_SIZE),
      spr(Q7V_SPR_SIZE),
      pf(Q7V_PF_SIZE),
      text(Q7V_TEXT_SIZE),
      chr(Q7V_CHR_SIZE),
      line(Q7V_LINE_SIZE),
      pivot(Q7V_PIVOT_SIZE) {}

// The pointers are given by position and must keep the order of the fields in q7v_view_t; two
// swapped buffers of the same type would still compile. They stay valid only while the fixture
// lives and its vectors are not resized.
q7v_view_t VideoFixture::view() const {
  return {tile_lo.data(), tile_hi.data(), sprite_lo.data(), sprite_hi.data(),
          pal.data(),     spr.data(),     pf.data(),        text.data(),
          chr.data(),     line.data(),    pivot.data(),     ctrl};
}

std::vector<uint32_t> VideoFixture::render(int s) const {
  std::vector<uint32_t> out(size_t(Q7V_W * s) * size_t(Q7V_H * s));
  const q7v_view_t v = view();
  q7v_render(&v, out.data(), s);
  return out;
}

// The same picture as the overload above, but with the number of threads and bands chosen by the
// caller.
std::vector<uint32_t> VideoFixture::render(int s, q7v_plan_t plan) const {
  std::vector<uint32_t> out(size_t(Q7V_W * s) * size_t(Q7V_H * s));
  const q7v_view_t v = view();
  q7v_render_plan(&v, out.data(), s, plan);
  return out;
}

// Each entry holds its own index: low byte, high byte, then the fixed marker 0x11 that
// video_index_of looks for.
void VideoFixture::exact_scene() {
  for (uint32_t i = 0; i < 0x2000; ++i) {
    pal[i * 4 + 1] = uint8_t(i);
    pal[i * 4 + 2] = uint8_t(i >> 8);
    pal[i * 4 + 3] = 0x11;
  }
  line_word(0x6600, VIDEO_BG);
  line_word(0x6200, 0x00FF);
}

// Registers are 32 bits wide and the word at the lower offset is the upper half: 0x18 and 0x1A are
// the two halves of ctrl[6]. The value must fit in 16 bits, or it would spill into the other half.
void VideoFixture::ctrl_word(uint32_t off, uint32_t v) {
  uint32_t &reg = ctrl[off >> 2];
  reg = off & 2 ? (reg & 0xFFFF0000) | v : (reg & 0xFFFF) | v << 16;
}

// Writes a word for lines from up to, but not including, to, and enables it on each. For 0x6600
// the section is 6 and k is 3, so line i gets bit 3 of the enable word at 0x400 + 2i and data at
// 0x6600 + 2i. The alternative copy uses bit 7 and data at 0x6E00 + 2i. The address must be 0x4000
// or higher.
void VideoFixture::line_word(uint32_t addr, uint32_t d, int from, int to, bool alt) {
  const uint32_t section = addr >> 12, k = (addr >> 9) & 3;
  const uint32_t data = addr + (alt ? 0x800 : 0);
  for (int i = from; i < to; ++i) {
    const uint32_t enable = (section - 4) * 0x200 + 2 * uint32_t(i);
    // The OR keeps the enables of other words that share this line's enable word.
    video_w16(line, enable, q7v_rd16(line.data(), enable) | 1u << (k + (alt ? 4 : 0)));
    video_w16(line, data + 2 * uint32_t(i), d);
  }
}

// Cancels scroll and zoom so that a playfield is shown 1:1 from its origin.
void VideoFixture::playfield_ruler(int p) {
  // x: ((v x 4) XOR 0xFC) - 0x2E00 = 0 for v = 0xBBF; y starts at 0.
  static constexpr uint32_t X_BIAS[4] = {0xA00, 0x900, 0x800, 0x700};
  // Each playfield has its own bias: playfield 0 stores 0xBBF - 0xA00 = 0x1BF and playfield 3
  // stores 0x4BF.
  ctrl_word(2 * uint32_t(p), 0xBBF - X_BIAS[p]);
  ctrl_word(8 + 2 * uint32_t(p), 0xFF80);
  // x_zoom 256 from playfield p's zoom word, y_step 256 from the word that
  // carries its step (and 1:1 on the playfield whose zoom that word is).
  static constexpr uint32_t Y_STEP_WORD[4] = {0x8000, 0x8600, 0x8400, 0x8200};
  line_word(0x8000 + 0x200 * uint32_t(p), 0x0080);
  // Playfields 1 and 3 take their vertical step from each other's word, so setting up one also
  // changes the other's horizontal zoom.
  line_word(Y_STEP_WORD[p], 0x0080);
}

// Gives each map cell a tile of its own, so a pixel shows in one place only. Playfield 1 at (20,
// 35) is column 1, row 2, tile 1 + 2048 + 128 + 1 = 2178, pixel (4, 3). A second call in the same
// cell keeps earlier pixels but replaces the attribute.
void VideoFixture::pf_pixel(int p, int sx, int sy, uint32_t pixel, uint32_t attr) {
  const int col = sx >> 4, row = sy >> 4;
  const uint32_t tile = 1 + uint32_t(p * 2048 + row * 64 + col);
  pf_entry(p, col, row, attr, tile);
  tile_pixel(tile, sx & 15, sy & 15, pixel);
}

void VideoFixture::pf_entry(int p, int col, int row, uint32_t attr, uint32_t tile) {
  const uint32_t off = uint32_t(p) * 0x2000 + uint32_t(row) * 256 + uint32_t(col) * 4;
  video_w16(pf, off, attr);
  video_w16(pf, off + 2, tile);
}

// The low four bits are packed two pixels to a byte, the even one in the low nibble. Bits 4 and 5
// go to two neighbouring bytes with one bit per pixel: pixel 9 uses bit 1 of the second pair in
// its row.
void VideoFixture::tile_pixel(uint32_t tile, int px, int py, uint32_t pixel) {
  uint8_t &lo = tile_lo.at(tile * 128 + uint32_t(py) * 8 + uint32_t(px >> 1));
  const int shift = (px & 1) * 4;
  lo = uint8_t((lo & ~(0xF << shift)) | (pixel & 0xF) << shift);
  const uint32_t hi = tile * 64 + uint32_t(py) * 4 + uint32_t(px >> 3) * 2;
  const uint8_t bit = uint8_t(1 << (px & 7));
  tile_hi.at(hi) = uint8_t(pixel & 0x10 ? tile_hi[hi] | bit : tile_hi[hi] & ~bit);
  tile_hi.at(hi + 1) = uint8_t(pixel & 0x20 ? tile_hi[hi + 1] | bit : tile_hi[hi + 1] & ~bit);
}

void VideoFixture::sprite_entry(int bank, int index, const uint16_t (&w)[8]) {
  for (uint32_t j = 0; j < 8; ++j)
    video_w16(spr, uint32_t(bank) * 0x8000 + uint32_t(index) * 16 + j * 2, w[j]);
}

// Low bits are stored as in tile_pixel, but the upper two are packed together, four pixels to a
// byte: pixel 6 takes bits 4 and 5 of the row's second byte.
void VideoFixture::sprite_pixel(uint32_t tile, int px, int py, uint32_t pixel) {
  uint8_t &lo = sprite_lo.at(tile * 128 + uint32_t(py) * 8 + uint32_t(px >> 1));
  const int lo_shift = (px & 1) * 4;
  lo = uint8_t((lo & ~(0xF << lo_shift)) | (pixel & 0xF) << lo_shift);
  uint8_t &hi = sprite_hi.at(tile * 64 + uint32_t(py) * 4 + uint32_t(px >> 2));
  const int hi_shift = (px & 3) * 2;
  hi = uint8_t((hi & ~(3 << hi_shift)) | ((pixel >> 4) & 3) << hi_shift);
}

void VideoFixture::text_entry(int col, int row, uint32_t a) {
  video_w16(text, uint32_t(row) * 128 + uint32_t(col) * 2, a);
}

namespace {

// The four bytes of a row run right to left: pixel 0 is the low nibble of byte 3 and pixel 7 the
// high nibble of byte 0.
void cell_pixel(std::vector<uint8_t> &mem, int cell, int px, int py, uint32_t pixel) {
  uint8_t &b = mem.at(uint32_t(cell) * 32 + uint32_t(py) * 4 + 3 - uint32_t(px >> 1));
  const int shift = (px & 1) * 4;
  b = uint8_t((b & ~(0xF << shift)) | (pixel & 0xF) << shift);
}

}  // namespace

void VideoFixture::chr_pixel(int code, int px, int py, uint32_t pixel) {
  cell_pixel(chr, code, px, py, pixel);
}

void VideoFixture::pivot_pixel(int tile, int px, int py, uint32_t pixel) {
  cell_pixel(pivot, tile, px, py, pixel);
}

// All random content comes from one sequence, so adding, removing or moving a draw changes
// everything generated after it, and with it any picture pinned by hash.
void video_busy_scene(VideoFixture &f, uint32_t seed, bool flip) {
  std::mt19937 rng(seed);
  auto fill = [&rng](std::vector<uint8_t> &mem) {
    for (uint8_t &b : mem) b = uint8_t(rng());
  };
  fill(f.tile_lo);
  fill(f.tile_hi);
  fill(f.sprite_lo);
  fill(f.sprite_hi);
  fill(f.pal);
  fill(f.chr);
  fill(f.pivot);
  // Maps full of tiles inside the graphics regions; text rows all in use.
  for (int p = 0; p < 4; ++p)
    for (int row = 0; row < 32; ++row)
      for (int col = 0; col < 64; ++col)
        f.pf_entry(p, col, row, rng() & 0xCFFF, 1 + rng() % (Q7V_GFX_TILES - 1));
  // The character code runs from 1 to 255, never 0.
  for (int row = 0; row < 64; ++row)
    for (int col = 0; col < 64; ++col) f.text_entry(col, row, (rng() & 0xFF00) | (1 + rng() % 255));
  for (uint32_t off = 0; off < 16; off += 2) f.ctrl_word(off, rng() & 0xFFFF);
  f.ctrl_word(0x18, rng() & 0xFFFF);
  f.ctrl_word(0x1A, rng() & 0xFFFF);

  // A control entry that turns on all six pixel bits (and the screen flip),
  // several hundred sprites, some in zoomed blocks and mirrored, and an
  // entry that ends the list.
  const uint16_t control[8] = {0, 0, 0, 0x8000, 0, uint16_t(flip ? 0x2300 : 0x0300), 0, 0};
  f.sprite_entry(0, 0, control);
  constexpr int SPRITES = 600;
  for (int i = 1; i <= SPRITES; ++i) {
    // Blocks of four: a start, one to the right, one below, one right of that.
    static constexpr uint16_t BLOCK[4] = {0x0000, 0xD000, 0xB000, 0xD000};
    // Values in braces are evaluated left to right, which fixes the order of the draws. Positions
    // reach x 389 and y 269, past the right and bottom edges, so clipping is exercised too.
    const uint16_t w[8] = {uint16_t(1 + rng() % (Q7V_GFX_TILES - 1)),
                           uint16_t(i % 3 == 0 ? rng() & 0x7F7F : 0),
                           uint16_t(30 + rng() % 360),
                           uint16_t(20 + rng() % 250),
                           uint16_t(BLOCK[i % 4] | (rng() & 0x7FF)),
                           0,
                           0,
                           0};
    f.sprite_entry(0, i, w);
  }
  // The entry jumps to its own index, which ends the walk. add_effects replaces this entry, 601,
  // to continue the list, so the two must agree on the number of sprites.
  const uint16_t stop[8] = {0, 0, 0, 0, 0, 0, uint16_t(0x8000 | (SPRITES + 1)), 0};
  f.sprite_entry(0, SPRITES + 1, stop);

  // Every layer on, with per-line zoom, row scroll, clip and blend tables.
  for (int L = 0; L < 256; ++L) {
    for (uint32_t k = 0; k < 4; ++k) {
      const uint32_t zoom = (0x10 + (uint32_t(L) + 16 * k) % 48) << 8, step = 0x70 + k * 8;
      const uint32_t clip_b = (60 + uint32_t(L) + 40 * k) & 0xFF, clip_a = 20 + k * 30;
      f.line_word(0x8000 + 0x200 * k, zoom | step, L, L + 1);
      f.line_word(0xA000 + 0x200 * k, (uint32_t(L) * (k + 1) * 3) & 0xFFFF, L, L + 1);
      f.line_word(0x5000 + 0x200 * k, clip_b << 8 | clip_a, L, L + 1);
    }
    f.line_word(0x6200, L % 64 < 32 ? 0xC3A5 : 0x4F96, L, L + 1);
    f.line_word(0x6400, L % 100 < 20 ? 0x0365 : 0, L, L + 1);
  }
  static constexpr uint32_t PF_CTRL[4] = {0x2109 | 0x4000, 0x2007, 0x2205 | 0x8000, 0x2003};
  for (uint32_t k = 0; k < 4; ++k) {
    f.line_word(0xB000 + 0x200 * k, PF_CTRL[k]);
    f.line_word(0x9000 + 0x200 * k, 0x40 * k);
  }
  f.line_word(0x4400, 0x0010);
  f.line_word(0x4600, 0x3020);
  f.line_word(0x6000, 0x02B6);            // group modes 2, 1, 3, 2; text blend select 1
  // Must follow the full-height write above, which would otherwise overwrite these lines.
  f.line_word(0x6000, 0x22F6, 120, 180);  // pivot in the middle band
  f.line_word(0x6600, 0x0123);
  f.line_word(0x7200, 0x200C);
  f.line_word(0x7400, 0x5A20);  // groups on, window 1, blend selects 1, 0, 1, 0
  f.line_word(0x7600, 0x8A6B);
}
