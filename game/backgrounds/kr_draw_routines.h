// The composer's draw routines by their 68k address, as a sprite request
// names them in its draw-routine long.
#pragma once

#include <cstdint>

namespace kr::draw {

inline constexpr uint32_t DEFINITION_GROUP = 0x0323F6;
inline constexpr uint32_t ZOOMED_GROUP = 0x032404;
inline constexpr uint32_t ONE_FRAME = 0x032446;
inline constexpr uint32_t ZOOMED_FRAME = 0x03247C;
inline constexpr uint32_t XY_ZOOMED_FRAME = 0x0324DC;
// Frames found through the frame table, one zoom row or one per axis.
inline constexpr uint32_t TABLE_ZOOMED_FRAME = 0x03257E;
inline constexpr uint32_t TABLE_XY_ZOOMED_FRAME = 0x0325E4;
inline constexpr uint32_t ONE_DEFINITION = 0x032652;
inline constexpr uint32_t ZOOMED_DEFINITION = 0x032686;
inline constexpr uint32_t XY_ZOOMED_DEFINITION = 0x0326E4;
// Two routines that only the interpreter runs.
inline constexpr uint32_t DRAW_032422 = 0x032422;
inline constexpr uint32_t DRAW_032542 = 0x032542;

}  // namespace kr::draw
