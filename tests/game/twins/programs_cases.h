// Cases of the stage layer programs: a record ready for its per-frame
// routine (update fields, a band layout its streamer copy handles, the
// band due or not after the update), the line buffers and ROM tables the
// per-line routines read, a free task slot and the palette queue.
#pragma once

#include <cstdint>

#include "tests/game/twins/bands_cases.h"
#include "tests/game/twins/palette.h"
#include "tests/game/twins/tasks.h"

namespace program_cases {

using band_cases::Rules;
using band_cases::Space;
using layer_cases::Layer;

constexpr uint32_t LAYER_3_LAYOUT = LAYERS + 3 * LAYER_SIZE + LAYER_LAYOUT;

// The streamed position against the scroll position the frame leaves: a
// band due (64 or more ahead) or not.
inline void stream(TwinCase &c, TwinRng &rng, uint32_t record, int16_t position, bool due) {
  static constexpr int16_t DUE[] = {64, 65, 200};
  static constexpr int16_t NOT_DUE[] = {63, 0, -1, -64};
  int16_t ahead = due ? (rng.one_in(2) ? rng.pick(DUE) : int16_t(rng.range(64, 0x7FFF)))
                      : (rng.one_in(2) ? rng.pick(NOT_DUE) : int16_t(rng.range(-0x8000, 63)));
  uint16_t streamed = uint16_t(position - ahead);
  c.ram16(record + LAYER_STREAMED, streamed);
  if (due) band_cases::all_cells(c, rng, streamed);
}

// What a per-frame routine does around its band: the streamer copy's
// rules, the travel it adds before its update, the camera_dy its update
// sees, whether a due band is allowed, the layout address it ends at and
// the marker long it branches on.
struct Frame {
  Rules rules;
  int32_t travel_extra = 0;
  int32_t (*eased)(int32_t dy) = nullptr;
  bool may_be_due = true;
  uint32_t end = 0, marker = 0;
};

// Record n on its own playfield (or another), set for a frame: the update
// fields and a layout by the rules.
inline Layer frame(TwinCase &c, TwinRng &rng, Space &s, int record_n, const layer_cases::Camera &cam, const Frame &f) {
  int n = rng.one_in(5) ? int(rng.below(4)) : record_n & 3;
  Layer l = layer_cases::record(c, rng, record_n, n, 1);
  layer_cases::terms(c, rng, record_n, l, cam);
  uint32_t record = layer_cases::layer(record_n);
  c.ram32(record + LAYER_LAYOUT, band_cases::layout(c, rng, s, f.rules, 0, f.end, f.marker));
  c.ram8(record + LAYER_ACTIVE, uint8_t(rng.next()));
  return l;
}

// A frame case on one record, A4 at it: the band due after the update in
// about half the cases where that is allowed (the scroll position the
// update leaves is V's pixels for the travel the frame ends with); now and
// then the layout already at its end address or its marker.
inline Layer single(TwinCase &c, TwinRng &rng, Space &s, const Frame &f) {
  int record_n = rng.one_in(8) ? 4 : int(rng.below(4));
  layer_cases::tables(c, rng);
  layer_cases::Camera cam = layer_cases::camera(c, rng);
  Layer l = frame(c, rng, s, record_n, cam, f);
  c.a[4] = layer_cases::layer(record_n);
  int32_t travel = l.travel + f.travel_extra + (f.eased ? f.eased(cam.dy) - cam.dy : 0);
  bool due = f.may_be_due && rng.one_in(2);
  if (f.end && rng.one_in(6)) {
    c.rom16(f.end, uint16_t(band_cases::BAND_START | rng.below(0x4000)));
    c.ram32(c.a[4] + LAYER_LAYOUT, f.end);
    due = false;
  }
  stream(c, rng, c.a[4], layer_cases::along_pixels(l, travel), due);
  return l;
}

// An init case: A4 at a record that holds its playfield number, camera_x
// within the across term's bounds for the origin the init leaves, the
// cells the first band may land on.
inline void init(TwinCase &c, TwinRng &rng, uint32_t parallax, int32_t origin = 0) {
  layer_cases::tables(c, rng);
  layer_cases::camera(c, rng);
  int record_n = rng.one_in(8) ? 4 : int(rng.below(4));
  c.a[4] = layer_cases::layer(record_n);
  c.ram16(c.a[4] + LAYER_PLAYFIELD, uint16_t(rng.one_in(5) ? rng.below(4) : uint32_t(record_n & 3)));
  c.ram32(CAMERA_X, uint32_t(origin + layer_cases::term_input(rng, parallax >> 8, parallax & 0xFF)));
  band_cases::all_cells(c, rng, STREAM_START);
}

// Layer 3's layout pointer at a command whose long at +4 is not the block
// the line programs wait for (or is, where `at_block`).
inline void layer_3_block(TwinCase &c, TwinRng &rng, Space &s, bool at_block) {
  uint32_t at = s.take(8);
  c.rom32(at, rng.next());
  uint32_t v = rng.next();
  c.rom32(at + 4, at_block ? 0xD2B86 : v == 0xD2B86 ? 0 : v);
  c.ram32(LAYER_3_LAYOUT, at);
}

// Two line buffers of 224 words in work RAM, clear of the records, and the
// values the line routines read: phase, line byte, wave bytes, word table.
inline void line_tables(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t PHASES[] = {0, 1, 62, 63, 64, 0xFFFF};
  uint32_t a = 0x41D000 + 2 * rng.below(64), b = 0x41D400 + 2 * rng.below(64);
  if (rng.one_in(2)) std::swap(a, b);
  c.ram32(LINE_BUFFER_A, a);
  c.ram32(LINE_BUFFER_B, b);
  c.ram16(LINE_PHASE, rng.one_in(3) ? rng.pick(PHASES) : uint16_t(rng.next()));
  c.ram8(LINE_BYTE, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 64; i++) c.rom8(LINE_WAVE + i, uint8_t(rng.next()));
  for (uint32_t i = 0; i < 256; i++) c.rom16(LINE_WORDS + 2 * i, uint16_t(rng.next()));
}

// Free slots for the tasks a program may start in one call (an init's
// own and the one its frame starts at the layout's end), and the entry
// address of their type.
inline void task_room(TwinCase &c, TwinRng &rng, int tasks = 1) {
  task::free_slots(c, rng);
  if (tasks > 1) {
    c.ram16(task::slot(0) + TASK_STATUS, 0);
    c.ram16(task::slot(rng.range(1, TASK_COUNT - 1)) + TASK_STATUS, 0);
  }
  c.rom32(TASK_ENTRY_TABLE + 4, rng.next());
}

// The wave lines' buffers, the sine table, and playfield 2's Y-scroll
// pixels (in the shadow and in the record's across value, which the update
// may copy there first) for first wave lines at the edges: 208, 0, -1,
// -16, -92 and -303 among them.
inline void wave_lines(TwinCase &c, TwinRng &rng) {
  static constexpr uint16_t PIXELS[] = {0, 208, 209, 224, 300, 511, 192, 193};
  uint32_t r = 0x41D000 + 2 * rng.below(64), q = 0x41D400 + 2 * rng.below(64);
  if (rng.one_in(2)) std::swap(r, q);
  c.ram32(0x40233C, r);
  c.ram32(0x40234C, q);
  uint16_t pixels = uint16_t(((rng.one_in(2) ? rng.pick(PIXELS) : rng.below(512)) | (rng.next() & 0xFE00)) - 8);
  c.ram16(0x4000B8, pixels);
  c.ram16(c.a[4] + LAYER_SCROLL_X, pixels);
  for (uint32_t i = 0; i < 256; i++) c.rom16(0x009EF6 + 2 * i, uint16_t(rng.next()));
}

// A riding layer: the object's depth long +68 at a depth divisor of at
// least 1 from camera_z (its own divisor (+68 >> 8) + 256 now and then
// 0), the zoomed update's travel within bounds (camera_dy is 0 for it).
inline void riding(TwinCase &c, TwinRng &rng) {
  Space s;
  Layer l = single(c, rng, s, {band_cases::STREAMER_COPY});
  int32_t object = rng.one_in(5) ? -0x10000 + int32_t(rng.below(256)) : int32_t(rng.next() >> 8) - 0x400000;
  int32_t d = rng.one_in(3) ? 256 : rng.range(1, 2000);
  c.ram32(c.a[4] + LAYER_WORK_2, uint32_t(object));
  c.ram32(CAMERA_Z_LONG, uint32_t(object - ((d - 256) * 256 + int32_t(rng.below(256)))));
  c.ram32(c.a[4] + LAYER_TRAVEL, uint32_t(l.travel));
  c.ram32(c.a[4] + LAYER_WORK, rng.next());
}

}  // namespace program_cases
