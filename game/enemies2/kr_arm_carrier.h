// The arm-carrying enemy's record (a 768-byte huge_object_pool record, A4):
// the fields its arm counters and its two-segment arm geometry use.
#pragma once

#include <cstdint>

#include "native/kr_helpers.h"

namespace kr::arm_carrier {

enum : uint32_t {
  POS_Z = 16,
  LINK_SIGNAL = 67,  // a linked part's byte: 1 tells it to let go
  ELBOW_X = 108, ELBOW_Y = 112, ELBOW_Z = 116,
  HAND_X = 120, HAND_Y = 124, HAND_Z = 128,
  PART_LINKS = 316,  // four longs: right hand, left hand, left and right fixed points
  ANCHOR_LINK = 332,
  ARM_PHASE = 384, ARM_PHASE_TIMER = 386, ARM_PROGRESS = 388,
  ARM_POSE = 392, ARM_POSE_TIMER = 394,
  UPPER_ARM_LENGTH = 396, FOREARM_LENGTH = 400,
  ARM_STANCE = 484, STANCE_TIMER = 486, STANCE_SELECTOR = 488,
  EXTENSION_MODE = 492, EXTENSION_COUNT = 494,
  SIDE_REQUESTS = 496,
  LEFT_LEVEL = 498, LEFT_LEVEL_TIMER = 499, RIGHT_LEVEL = 500, RIGHT_LEVEL_TIMER = 501,
  BEAT_INDEX_A = 502, BEAT_COUNT_A = 503, BEAT_INDEX_B = 504, BEAT_COUNT_B = 505,
  POSE_REQUEST = 510,
  UPPER_ARM_AZIMUTH = 512, FOREARM_AZIMUTH = 514, UPPER_ARM_ELEVATION = 516, FOREARM_ELEVATION = 518,
  UNFOLD_COUNT = 520,
  LOSS_COUNT = 558,
  DEPTH_SHRINK = 564, DEPTH_QUOTIENT = 566, DEPTH_DIVISOR = 568,
  PART_WORD = 574,  // its low byte is part_flags
  PART_FLAGS = 575,
  ARM_READY = 576,
  DRAIN_TIMER = 580,
};

// The type of the anchor object placed below the body.
inline constexpr uint16_t ANCHOR_TYPE = 109;

// ROM tables: stance step delays (words by selector), phase durations (words
// by phase), beat lengths (bytes by index).
inline constexpr uint32_t STANCE_DELAYS = 0x08D784, PHASE_DURATIONS = 0x08D866, BEAT_LENGTHS = 0x08DAA4;

}  // namespace kr::arm_carrier
