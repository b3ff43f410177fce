/*
 * Keeps sprite RAM copies in a ring that push advances and lagged counts back from, and gathers
 * the board's memory into one view for drawing.
 */
#include "frontend/video_view.h"

#include <cstring>

#include "board/q7.h"

SpriteHistory::SpriteHistory() : slots_(size_t(kSpriteHistoryFrames) * Q7V_SPR_SIZE) {}

void SpriteHistory::push(const uint8_t *spr) {
  index_ = (index_ + 1) % kSpriteHistoryFrames;
  std::memcpy(&slots_[size_t(index_) * Q7V_SPR_SIZE], spr, Q7V_SPR_SIZE);
  if (primed_) return;
  for (int s = 0; s < kSpriteHistoryFrames; s++)
    std::memcpy(&slots_[size_t(s) * Q7V_SPR_SIZE], spr, Q7V_SPR_SIZE);
  primed_ = true;
}

const uint8_t *SpriteHistory::lagged(int lag) const {
  // Adding the ring size keeps the remainder from going negative: index 1 with lag 2 gives (1 - 2
  // + 4) % 4 = 3.
  int slot = (index_ - lag + kSpriteHistoryFrames) % kSpriteHistoryFrames;
  return &slots_[size_t(slot) * Q7V_SPR_SIZE];
}

q7v_view_t board_view(const q7_machine_t &m, const uint8_t *spr) {
  return {m.regions[3].data, m.regions[4].data, m.regions[1].data, m.regions[2].data,
          m.pal,             spr,               m.pf,              m.text,
          m.chr,             m.line,            m.pivot,           m.ctrl};
}
