// Ground objects on whichever background plane lies under them: the plane
// table is walked in order and the first plane that the object lies just
// in front of and whose tiles cover it takes the sprite, in the priority
// group of the planes passed before it.
#pragma once

#include "game/backgrounds/kr_ground.h"
#include "game/backgrounds/kr_planes.h"

namespace kr::ground {

// queues: the lists of the layer numbers as the routine reaches them, from
// A5 (0x408000 in the game).
struct layer_queue {
  uint32_t pointer_offset, end, count_offset;
};
inline constexpr uint32_t A5_BASE = 0x408000;
constexpr layer_queue queue_of(const layer_list &l) { return {l.pointer - A5_BASE, l.end, l.count - A5_BASE}; }
inline constexpr layer_queue QUEUES[4] = {queue_of(LISTS[0]), queue_of(LISTS[1]), queue_of(LISTS[2]),
                                          queue_of(LISTS[3])};

// The probe of layer n, its return address pushed: in place for the
// layers 0 and 1, the probe routines for 2 and 3; -1 for any other layer.
inline int probe_layer(q7mem_t *m, tvn_ctx_t *c, uint16_t n, uint32_t ret, bool &cover) {
  if (n > 3) return -1;
  return probe_covered(m, c, n, ret, n >= 2, cover);
}

// Layer: how the plane's layer number is taken, as it stands (a layer past
// 3 gives up) or masked to 0..3.
enum class layer_number { as_is, masked };

template <uint32_t Draw, uint32_t ProbeRet, layer_number Layer = layer_number::as_is>
int emit_on_plane(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[3]) = rd16(m, c->a[4] + 2) & 1;
  if (uint16_t(c->d[3]) != rd16(m, FRAME_PARITY)) return rts(c);
  c->d[0] -= rd32(m, camera::X);
  c->d[3] = 0;
  w(c->d[6]) = rd16(m, PRIORITY_BANDS);
  if (c->d[6] & 0x8000) return rts(c);
  c->a[2] = PRIORITY_BANDS + 2;
  for (;;) {
    const int32_t d = int32_t(c->d[2] - rd32(m, c->a[2]));
    c->d[7] = uint32_t(d + WINDOW);
    if (in_window(d)) {
      movem_push<4>(m, c, 7, D(0) | D(1) | D(2) | A(2));
      const uint16_t v = rd16(m, c->a[2] + 6);
      w(c->d[7]) = v;
      if (v != 0) {
        divs_w(c, c->d[0], v);
        divs_w(c, c->d[1], v);
      }
      w(c->d[2]) = rd16(m, c->a[2] + 4);
      if constexpr (Layer == layer_number::masked) w(c->d[2]) = uint16_t(c->d[2] & 3);
      bool cover;
      KR_TRY(probe_layer(m, c, uint16_t(c->d[2]), ProbeRet, cover));
      if (cover) break;
      movem_pop<4>(m, c, 7, D(0) | D(1) | D(2) | A(2));
    }
    w(c->d[3]) = uint16_t(c->d[3] + 64);
    c->a[2] += PLANE_ENTRY_SIZE;
    w(c->d[6]) = uint16_t(c->d[6] - 1);
    if (uint16_t(c->d[6]) == 0xFFFF) return rts(c);
  }
  c->a[7] += 16;  // the saved D0, D1, D2 and A2
  const layer_queue &q = QUEUES[uint16_t(c->d[2])];
  const layer_list l = {c->a[5] + q.pointer_offset, c->a[5] + q.count_offset, q.end};
  c->a[1] = rd32(m, l.pointer);
  if (c->a[1] >= l.end) return rts(c);
  append(m, c, l, table_zoom(m, c, uint16_t(c->d[7])), uint16_t(c->d[3]), Draw);
  return rts(c);
}

// The ground emitter at 0x02BF90, which exists only inside its callers: the
// zoomed one-frame sprite on the plane under it.
inline int sKr_02BF90(q7mem_t *m, tvn_ctx_t *c) {
  return emit_on_plane<draw::ZOOMED_FRAME, RETURN_UNREAD, layer_number::masked>(m, c);
}

}  // namespace kr::ground
