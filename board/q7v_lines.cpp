// Per-line layer state: starting values from the control registers, then the
// values line RAM loads line by line. A value not loaded keeps the old one.
#include "board/q7v_internal.h"

#include <algorithm>

namespace {

// Line RAM: sections 4 to 11 of 0x1000 bytes, each of four sub-blocks of 256
// words with an alternative copy 0x800 higher; the per-line enable words of
// section n sit at (n - 4) x 0x200.
constexpr int FIRST_SECTION = 4;
constexpr int END_SECTION = 12;
constexpr uint32_t ALT_COPY = 0x800;

// Each zoom word carries the vertical step of another playfield.
constexpr int Y_STEP_TARGET[4] = {0, 3, 2, 1};

// A window edge has nine bits loaded in two parts, bit 8 from section 4 and the low byte from
// section 5. Each load keeps the other's part, so a line may change either alone.
void set_bit8(int32_t &edge, uint32_t bit) { edge = (edge & 0xFF) | int32_t(bit << 8); }

// A sprite group's control word is pieced together from three loads: bits 14 and 15 from section
// 6, bits 4 to 13 and bits 0 to 3 from section 7. `keep` must mask out just the bits being
// replaced, or another load's part is lost.
void set_group_ctrl(q7v_line_state_t *st, int g, uint16_t keep, uint32_t bits) {
  q7v_layer_state_t &ly = st->layer[Q7V_SPRITE_GROUP0 + g];
  ly.ctrl = uint16_t((ly.ctrl & keep) | bits);
}

void apply(q7v_line_state_t *st, int section, int k, uint32_t d) {
  switch (section) {
    case 4:
      // Sub-blocks 2 and 3: line offsets, plus bit 8 of two clip windows.
      if (k >= 2) {
        st->pf[k].line_offset = int32_t(d & 0x1FF);
        q7v_clip_t *win = &st->clip[(k - 2) * 2];
        set_bit8(win[0].a, (d >> 12) & 1);
        set_bit8(win[0].b, (d >> 13) & 1);
        set_bit8(win[1].a, (d >> 14) & 1);
        set_bit8(win[1].b, (d >> 15) & 1);
      }
      break;
    case 5:
      st->clip[k].a = (st->clip[k].a & 0x100) | int32_t(d & 0xFF);
      st->clip[k].b = (st->clip[k].b & 0x100) | int32_t(d >> 8);
      break;
    case 6:
      switch (k) {
        case 0:
          st->pivot_on = (d & 0xA000) != 0;
          st->layer[Q7V_TEXT_PIVOT].blend_select = uint8_t((d >> 9) & 1);
          for (int g = 0; g < 4; ++g) set_group_ctrl(st, g, 0x3FFF, ((d >> (2 * g)) & 3) << 14);
          break;
        case 1:
          // Nibbles 0 to 7 all give the cap of 8; above that the level falls, 0xB giving 4 and 0xF
          // giving 0.
          for (int j = 0; j < 4; ++j)
            st->level[j] = std::min(15 - int32_t((d >> (4 * j)) & 0xF), 8);
          break;
        case 2:
          for (int p = 0; p < 4; ++p) st->layer[p].mosaic_on = uint8_t((d >> p) & 1);
          // Ranges from 1 to 16, never 0: for_each_cell takes remainders by it.
          st->mosaic_size = 16 - int32_t((d >> 4) & 0xF);
          for (int g = 0; g < 4; ++g)
            st->layer[Q7V_SPRITE_GROUP0 + g].mosaic_on = uint8_t((d >> 8) & 1);
          st->layer[Q7V_TEXT_PIVOT].mosaic_on = uint8_t((d >> 9) & 1);
          break;
        default:
          st->bg_colour = int32_t(d);
          break;
      }
      break;
    case 7:
      switch (k) {
        case 1:
          st->layer[Q7V_TEXT_PIVOT].ctrl = uint16_t(d);
          break;
        case 2:
          for (int g = 0; g < 4; ++g) {
            set_group_ctrl(st, g, 0xC00F, (d & 0x3FF) << 4);
            st->layer[Q7V_SPRITE_GROUP0 + g].blend_select = uint8_t((d >> (12 + g)) & 1);
          }
          break;
        case 3:
          for (int g = 0; g < 4; ++g) set_group_ctrl(st, g, 0xFFF0, (d >> (4 * g)) & 0xF);
          break;
        default:
          break;
      }
      break;
    case 8:
      // At most 256, one source pixel per column; q7v_decode_shown_columns relies on this when it
      // samples once per tile width.
      st->pf[k].x_zoom = 256 - int32_t(d >> 8);
      // In 1/256 of a source row per line: a low byte of 0x80 gives 256, one whole row.
      st->pf[Y_STEP_TARGET[k]].y_step = int32_t(d & 0xFF) * 2;
      break;
    case 9:
      st->pf[k].pal_add = int32_t(d << 4);
      break;
    case 10: {
      const int32_t w = int32_t(d << 2);
      // The whole pixels are added but the fraction is subtracted: d = 0x50 gives w = 0x140, so
      // 0x100 - 0x40 = 0xC0.
      st->pf[k].row_scroll = (w & ~0xFF) - (w & 0xFF);
      break;
    }
    default:
      st->layer[k].ctrl = uint16_t(d);
      break;
  }
}

}  // namespace

void q7v_line_state_init(q7v_line_state_t *st, const uint32_t *ctrl) {
  *st = q7v_line_state_t{};
  static constexpr int32_t X_BIAS[4] = {0xA00, 0x900, 0x800, 0x700};
  for (int k = 0; k < 4; ++k) {
    const int32_t v = int16_t(q7v_ctrl_word(ctrl, 2 * k) + X_BIAS[k]);
    const int32_t y = int16_t(q7v_ctrl_word(ctrl, 8 + 2 * k) + 0x80);
    // Six fraction bits become eight, and the XOR inverts those six: v = 0x40 gives 0x100, then
    // 0x1FC before the subtraction.
    st->pf[k].x = ((v * 4) ^ 0xFC) - 0x2E00;
    st->pf[k].y = y * 2;
    st->pf[k].x_zoom = 128;
  }
  st->mosaic_size = 16;
}

void q7v_line_update(q7v_line_state_t *st, const uint8_t *line, int L, bool flip) {
  const uint32_t i = uint32_t(flip ? 255 - L : L);
  for (int section = FIRST_SECTION; section < END_SECTION; ++section) {
    const uint32_t e = q7v_rd16(line, uint32_t(section - FIRST_SECTION) * 0x200 + 2 * i);
    if ((e & 0xFF) == 0) continue;
    for (int k = 0; k < 4; ++k) {
      if (!(e & (0x11u << k))) continue;
      // Bits 0 to 3 of the enable word select the normal copy of a sub-block, bits 4 to 7 the
      // alternative, which wins when both are set. Section 8, k = 1, i = 10 with e = 0x20 reads
      // offset 0x8A14.
      const uint32_t copy = (e >> (k + 4)) & 1 ? ALT_COPY : 0;
      const uint32_t off = uint32_t(section) * 0x1000 + uint32_t(k) * 0x200 + copy + 2 * i;
      apply(st, section, k, q7v_rd16(line, off));
    }
  }
}

void q7v_line_advance(q7v_line_state_t *st) {
  for (q7v_playfield_state_t &p : st->pf) p.y += p.y_step;
}

void q7v_line_states(q7v_line_state_t *states, const uint32_t *ctrl, const uint8_t *line,
                     bool flip) {
  q7v_line_state_t st;
  q7v_line_state_init(&st, ctrl);
  for (int L = 0; L < Q7V_FIRST_LINE + Q7V_H; ++L) {
    q7v_line_update(&st, line, L, flip);
    // Stored before the advance, so y is the line's own start; pf_source_row adds the part step
    // for each sub-row.
    if (L >= Q7V_FIRST_LINE) states[L - Q7V_FIRST_LINE] = st;
    q7v_line_advance(&st);
  }
}
