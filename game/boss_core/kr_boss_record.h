// The multi-part boss's record: one 768-byte record of the huge object
// pool holding the body's fields, thirteen part slots and two animation
// records, shared by the body, its states and every part's routines.
#pragma once

#include <cstdint>

namespace kr::boss {

inline constexpr uint32_t RECORD_SIZE = 768;

// ---- The body ----------------------------------------------------------------------

inline constexpr uint32_t BOSS_START_Y = 20;  // long: camera_y + y at the init
inline constexpr uint32_t VEL_X = 24, VEL_Y = 28, VEL_Z = 32;
inline constexpr uint32_t BODY_ZOOM = 68;            // word: the zoom word the last body sprite left
inline constexpr uint32_t BOSS_FRAME_COUNTER = 96;   // word; bit 1 of +97 is the blink phase
inline constexpr uint32_t STATE_TIMER = 98;          // signed word
inline constexpr uint32_t VOLLEY_COUNT = 100, ATTACK_CYCLE = 102, PHASE_FRAMES = 104;
inline constexpr uint32_t PART_LOSS_MASK = 106, LOSS_CHANGED = 107;  // bytes, bit i = part i below
inline constexpr uint32_t ATTACK_REQUESTS = 108, BEAM_FLAG = 109, PATTERN_STEP = 110;
inline constexpr uint32_t LASERS_HARMLESS = 111, WING_RELEASE = 112;
inline constexpr uint32_t TARGET_RECORD = 116;  // long: the targeted player_record
inline constexpr uint32_t SWEEP_SIDE = 120;
inline constexpr uint32_t MOVEMENT_MODE = 124;  // long: 68k address of the movement rule
inline constexpr uint32_t TARGET_POINT_X = 128, TARGET_POINT_Y = 132;
inline constexpr uint32_t TARGET_VELOCITY_X = 136, TARGET_VELOCITY_Y = 140;
inline constexpr uint32_t SHOULDER_OFFSETS = 720;       // two longs, left then right
inline constexpr uint32_t CHARGE_FLASH_RECORDS = 728;   // two 4-byte flash records
inline constexpr uint32_t BOSS_ANIM_RECORDS = 736;      // two 16-byte animation records

// ---- The part slots -----------------------------------------------------------------

// Every slot begins with its status; the limb slots go on with hit points,
// routine and flash.
inline constexpr uint32_t PART_STATUS = 0, PART_HP = 2, PART_ROUTINE = 4, PART_FLASH = 8;
// Wing-piece and beam slots keep their routine here.
inline constexpr uint32_t WING_ROUTINE = 8;

inline constexpr uint32_t LEFT_SIDE = 144, RIGHT_SIDE = 192;
inline constexpr uint32_t LEFT_GUN = 240, RIGHT_GUN = 312;
inline constexpr uint32_t LEFT_SHOULDER = 384, RIGHT_SHOULDER = 432;
inline constexpr uint32_t LEFT_ARM = 480, RIGHT_ARM = 528;
inline constexpr uint32_t WING_PIECES[4] = {576, 608, 640, 672};
inline constexpr uint32_t TWIN_BEAM = 704;

// part_status values.
inline constexpr uint16_t GONE = 0, ATTACHED = 1, PRESENT = 0xFFFF, IN_FLIGHT = 2, RETURNING = 4,
                          FLIGHT_DONE = 3;

// The parts in the bit order of part_loss_mask.
inline constexpr uint32_t LOSS_ORDER[8] = {LEFT_GUN,  RIGHT_GUN, LEFT_SHOULDER, RIGHT_SHOULDER,
                                           LEFT_ARM,  RIGHT_ARM, LEFT_SIDE,     RIGHT_SIDE};

// attack_requests: a bit pair per attack, left then right.
inline constexpr uint8_t BURSTS = 0x03, FANS_A = 0x0C, FANS_B = 0x30, HEAVY_SHOTS = 0xC0;

// ---- The movement modes --------------------------------------------------------------

inline constexpr uint32_t MODE_START = 0x044540, MODE_GLIDE = 0x04454C, MODE_APPROACH_8 = 0x044560,
                          MODE_BRAKE = 0x044580, MODE_APPROACH_32 = 0x0445BC, MODE_CONSTANT = 0x0445DA;

}  // namespace kr::boss
