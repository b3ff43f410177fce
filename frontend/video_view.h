// What the video renderer is shown of the board: the graphics ROM regions,
// the video memory, and the sprite RAM of a few frames ago from a short
// history (the game's sprites lag its playfields).
#pragma once

#include <cstdint>
#include <vector>

#include "board/q7_video.h"

struct q7_machine_t;

// Frames of sprite RAM the history keeps; a lag selects one of them.
inline constexpr int kSpriteHistoryFrames = 4;
inline constexpr int kDefaultSpriteLag = 2;

class SpriteHistory {
 public:
  SpriteHistory();
  // Keeps a copy of this frame's sprite RAM; the first copy fills every slot.
  void push(const uint8_t *spr);
  // The sprite RAM of `lag` frames ago, 0 <= lag < kSpriteHistoryFrames.
  const uint8_t *lagged(int lag) const;

 private:
  std::vector<uint8_t> slots_;
  int index_ = 0;  // slot written last
  bool primed_ = false;
};

// The board's own video memory with the sprite RAM `spr`.
q7v_view_t board_view(const q7_machine_t &m, const uint8_t *spr);
