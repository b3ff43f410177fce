// The targets' side of the lock-on lasers. A targetable object carries a
// four-byte lock area: player 1's lock mask and lock delay, then player 2's.
// Bit k of a mask: laser k of that player is locked on the object. The
// lock test, run once a frame by each lockable object, locks a laser of the
// player the frame serves while the object is under that player's sight;
// the object then copies its position into its lasers, reads the damage of
// those striking it, and on its death or departure releases them, paying
// the lock-on kill score.
#pragma once

#include <cstdint>

#include "game/backgrounds/kr_composer.h"
#include "game/objects/kr_laser_record.h"
#include "game/objects/kr_object_record.h"
#include "game/objects/kr_player_record.h"
#include "game/system/kr_game_globals.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace kr::lock {

inline constexpr uint32_t LOCK_BONUS_TALLY = 0x4038C4;
inline constexpr uint32_t NIBBLE_COUNTS = 0x3041A;  // words: set bits of a 4-bit value
inline constexpr uint16_t LOCK_SOUND = 27;
inline constexpr uint8_t LOCK_DELAY = 6;
// One laser's strike: 16 damage a frame for 14 frames.
inline constexpr uint16_t STRIKE_DAMAGE = 224;
inline constexpr uint16_t DAMAGE_PER_FRAME = 16, DAMAGE_MAX = 0x3FFF;
inline constexpr uint32_t POINTS_CAP = 0x99900;  // BCD
inline constexpr uint16_t CREDIT[2] = {0x4000, 0x8000};
inline constexpr uint8_t RELEASED = 0xFF;

// A player's mask byte and delay byte in a lock area.
inline uint32_t mask_of(uint32_t area, unsigned p) { return area + 2 * p; }
inline uint32_t delay_of(uint32_t area, unsigned p) { return area + 2 * p + 1; }

inline uint32_t laser_field(unsigned p, unsigned k, uint32_t field) { return laser::record(p, k) + field; }

// ---- The lock ---------------------------------------------------------------

// The lock at 0x03037C: A0 = the served player's mask byte, A1 = that
// player's laser records + 48 (their state words), A2 = the player record,
// D1 = the whole lock long, D2.w = the budget. Takes the first free laser
// among the player's first laser_count while the budget still justifies
// another 224 of damage, then requests the lock sound, whose copy carries
// only voice entries.
inline int sKr_03037C(q7mem_t *m, tvn_ctx_t *c) {
  w(c->d[0]) = 0;
  for (unsigned shift : {8u, 12u, 24u, 28u}) w(c->d[0]) = uint16_t(c->d[0] + rd16(m, NIBBLE_COUNTS + 2 * (c->d[1] >> shift & 15)));
  if (int16_t(uint16_t(STRIKE_DAMAGE * c->d[0] - c->d[2] - 1)) >= 0) return rts(c);
  w(c->d[3]) = uint16_t(rd16(m, c->a[2] + player::LASER_COUNT) - 1);
  if (int16_t(c->d[3]) < 0) return rts(c);
  if (uint16_t(c->d[3]) > laser::COUNT - 1) w(c->d[3]) = laser::COUNT - 1;
  for (unsigned k = 0; k <= uint16_t(c->d[3]); k++, c->a[1] += laser::SIZE) {
    if (rd16(m, c->a[1]) != 0) continue;
    wr8(m, c->a[0], uint8_t(rd8(m, c->a[0]) | 1u << k));
    wr8(m, c->a[0] + 1, LOCK_DELAY);
    c->a[1] -= laser::STATE;
    wr16(m, c->a[1] + laser::STATE, laser::LOCKED);
    wr32(m, c->a[1] + laser::TARGET, c->a[0]);
    const uint16_t count = rd16(m, c->a[2] + player::LOCK_COUNT);
    wr16(m, c->a[1] + laser::LOCK_NUMBER, count);
    wr16(m, c->a[2] + player::LOCK_COUNT, uint16_t(count + 1));
    push16(m, c, LOCK_SOUND);
    push32(m, c, RETURN_UNREAD);
    KR_TRY(sound::sKr_0B562A<sound::VOICE_START>(m, c));
    c->a[7] += 2;
    return rts(c);
  }
  return rts(c);
}

// ---- Position copy ----------------------------------------------------------

// Where the lasers locked on an object find it: its screen long (x word,
// then y word) and its position, from D5/D6/D7 or, for the object forms,
// loaded there from the record at A4.
struct whereabouts {
  uint32_t area, screen;
  bool from_record;
};

// Player 1's lasers first, then player 2's; D1.b ends as player 2's mask.
inline void copy_position(q7mem_t *m, tvn_ctx_t *c, const whereabouts &at) {
  for (unsigned p = 0; p < 2; p++) {
    b(c->d[1]) = rd8(m, mask_of(at.area, p));
    if (uint8_t(c->d[1]) == 0) continue;
    if (at.from_record) {
      c->d[5] = rd32(m, c->a[4] + object::POS_X);
      c->d[6] = rd32(m, c->a[4] + object::POS_Y);
      c->d[7] = rd32(m, c->a[4] + object::POS_Z);
    }
    for (unsigned k = 0; k < laser::COUNT; k++) {
      if (!(c->d[1] >> k & 1)) continue;
      wr32(m, laser_field(p, k, laser::TARGET_SCREEN), at.screen);
      wr32(m, laser_field(p, k, laser::TARGET_X), c->d[5]);
      wr32(m, laser_field(p, k, laser::TARGET_Y), c->d[6]);
      wr32(m, laser_field(p, k, laser::TARGET_Z), c->d[7]);
    }
  }
}

// ---- The lock test -----------------------------------------------------------

// The lock test, with the screen position in D0.w/D1.w, the box columns in
// D2.w and D3.w, the zoom row in D4.b and the budget in D2's high word, or,
// for the object form (ObjectForm), the screen position, budget and lock
// area from the record at A4 and one column D2.w for both axes. The frame
// serves one player; both players' lasers get the position.
template <bool ObjectForm>
inline int lock_test(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t area = ObjectForm ? c->a[4] + object::LOCK_MASKS : c->a[0];
  if constexpr (ObjectForm) {
    w(c->d[0]) = rd16(m, c->a[4] + object::SCREEN_X);
    w(c->d[1]) = rd16(m, c->a[4] + object::SCREEN_Y);
  }
  push16(m, c, uint16_t(c->d[1]));
  push16(m, c, uint16_t(c->d[0]));
  const uint32_t screen = rd32(m, c->a[7]);
  const unsigned p = rd16(m, FRAME_PARITY) != 0 ? 1 : 0;
  c->a[2] = player::RECORD[p];
  if (rd8(m, PLAYER_IN_GAME[p]) != 0 && rd8(m, c->a[2] + player::NO_LOCK) == 0) {
    const uint32_t row = zoom_row(uint8_t(c->d[4]));
    const uint16_t half_w = uint16_t(rd16(m, row + 2 * sx16(c->d[2])) >> 1);
    const uint16_t half_h = uint16_t(rd16(m, row + 2 * sx16(ObjectForm ? c->d[2] : c->d[3])) >> 1);
    const unsigned x = screen >> 16, y = screen & 0xFFFF;
    const uint32_t sight = c->a[2] + player::LOCK_SIGHT;
    // Signed word comparisons: touching edges overlap.
    auto ge = [](unsigned a, unsigned b) { return int16_t(uint16_t(a)) >= int16_t(uint16_t(b)); };
    const bool overlap = ge(x + half_w, rd16(m, sight)) && ge(rd16(m, sight + 2), x - half_w) &&
                         ge(y + half_h, rd16(m, sight + 4)) && ge(rd16(m, sight + 6), y - half_h);
    if (overlap) {
      const uint32_t delay = delay_of(area, p);
      if (uint8_t wait = rd8(m, delay)) {
        wr8(m, delay, uint8_t(wait - 1));
      } else {
        c->d[1] = rd32(m, area);
        c->a[0] = mask_of(area, p);
        c->a[1] = laser::SET[p] + laser::STATE;
        if constexpr (ObjectForm)
          w(c->d[2]) = rd16(m, c->a[4] + object::HIT_POINTS);
        else
          c->d[2] = c->d[2] << 16 | c->d[2] >> 16;
        push32(m, c, RETURN_UNREAD);
        KR_TRY(sKr_03037C(m, c));
      }
    }
  }
  copy_position(m, c, {area, screen, ObjectForm});
  c->a[7] += 4;
  return rts(c);
}

// ---- Laser damage -------------------------------------------------------------

// The damage of the lasers locked through the area that are striking, 16
// for each, while the players can be hit at all. Credited: saturating in
// bits 0-13, with the striking players' credit bits above (a damage word);
// plain: a plain sum.
template <bool Credited>
inline uint16_t strike_damage(q7mem_t *m, uint32_t area) {
  uint16_t d = 0;
  for (unsigned p = 0; p < 2; p++) {
    const uint8_t mask = rd8(m, mask_of(area, p));
    for (unsigned k = 0; k < laser::COUNT; k++) {
      if (!(mask >> k & 1)) continue;
      const uint16_t strike = rd16(m, laser_field(p, k, laser::STRIKE));
      if (strike == 0 || rd8(m, kr::PLAYERS_TARGETABLE) == 0) continue;
      if constexpr (Credited) {
        const unsigned sum = (d & DAMAGE_MAX) + DAMAGE_PER_FRAME;
        d = uint16_t((sum > DAMAGE_MAX ? DAMAGE_MAX : sum) + ((d | strike) & laser::STRIKE_PLAYERS));
      } else {
        d = uint16_t(d + DAMAGE_PER_FRAME);
      }
    }
  }
  return d;
}

// ---- Release and kill score -------------------------------------------------

// Every laser locked through the area is told to let go; the area is
// cleared, masks and delays.
inline void release(q7mem_t *m, tvn_ctx_t *c) {
  c->d[2] = 8;
  for (unsigned p = 0; p < 2; p++) {
    const uint8_t mask = rd8(m, mask_of(c->a[0], p));
    for (unsigned k = 0; k < laser::COUNT; k++)
      if (mask >> k & 1) wr8(m, laser_field(p, k, laser::RELEASE), RELEASED);
  }
  wr32(m, c->a[0], 0);
}

// D0 + D0 in 8-digit packed decimal, as an ABCD chain; a carry out is lost.
inline uint32_t bcd_double(tvn_ctx_t *c, uint32_t v) {
  c->sr = uint16_t(c->sr & ~CC_X);
  uint32_t r = 0;
  for (unsigned shift = 0; shift < 32; shift += 8) {
    const uint8_t byte = uint8_t(v >> shift);
    r |= uint32_t(abcd(c, byte, byte)) << shift;
  }
  return r;
}

// The kill score of one player at 0x0308E4: A0 = the player's mask byte,
// A1 = the player's first laser record, D0 = the BCD points, D1.w = the
// player's credit. Every locked laser is released; the first one that
// struck for this player pays, doubled by its place in the press when it
// flew in a volley, with a floating figure at its target.
inline int kill_score_of(q7mem_t *m, tvn_ctx_t *c) {
  const uint8_t mask = rd8(m, c->a[0]);
  bool paid = false;
  for (unsigned k = 0; k < laser::COUNT; k++, c->a[1] += laser::SIZE) {
    if (!(mask >> k & 1)) continue;
    wr8(m, c->a[1] + laser::RELEASE, RELEASED);
    if (paid || (rd16(m, c->a[1] + laser::STRIKE) & laser::STRIKE_PLAYERS) != uint16_t(c->d[1])) continue;
    paid = true;
    const uint16_t volley = rd16(m, c->a[1] + laser::VOLLEY);
    const uint16_t place = rd16(m, c->a[1] + laser::LOCK_NUMBER);
    if (volley >= 2 && place > laser::COUNT - 1) continue;
    movem_push<4>(m, c, 7, D(0) | D(1) | A(0) | A(1));
    const uint32_t rec = c->a[1], credit = c->d[1];
    if (volley >= 2) {
      wr16(m, LOCK_BONUS_TALLY, uint16_t(rd16(m, LOCK_BONUS_TALLY) + place));
      for (unsigned n = 0; n < place; n++) c->d[0] = bcd_double(c, c->d[0]);
    }
    if (c->d[0] > POINTS_CAP) c->d[0] = POINTS_CAP;
    KR_TRY(call(m, c, RETURN_UNREAD, Kr_001F24));
    if (volley >= 2) {
      c->d[3] = c->d[0];
      c->d[0] = rd32(m, rec + laser::TARGET_X);
      c->d[1] = rd32(m, rec + laser::TARGET_Y);
      c->d[2] = rd32(m, rec + laser::TARGET_Z);
      w(c->d[4]) = uint16_t(credit);
      KR_TRY(call(m, c, RETURN_UNREAD, Kr_028988));
    }
    movem_pop<4>(m, c, 7, D(0) | D(1) | A(0) | A(1));
  }
  return rts(c);
}

// The kill score of both players for the area at A0, which ends at the
// area + 2: each player's mask and delay are cleared after its pass.
inline int kill_score(q7mem_t *m, tvn_ctx_t *c) {
  for (unsigned p = 0; p < 2; p++) {
    if (p == 1) c->a[0] += 2;
    if (rd8(m, c->a[0]) == 0) continue;
    w(c->d[1]) = CREDIT[p];
    c->a[1] = laser::SET[p];
    push32(m, c, RETURN_UNREAD);
    KR_TRY(kill_score_of(m, c));
    wr16(m, c->a[0], 0);
  }
  return rts(c);
}

}  // namespace kr::lock
