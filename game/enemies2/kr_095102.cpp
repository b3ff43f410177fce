// Launches an element from the first free slot: at the object's position,
// along the direction its variant takes, with the launch sound.
#include <initializer_list>

#include "game/enemies2/kr_element_objects.h"
#include "game/system/kr_sound.h"
#include "native/kr_helpers.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::elements;

constexpr uint32_t DIRECTIONS = 0x095174;  // a byte per variant (spawn byte +65)
constexpr uint32_t VARIANT = 65;
constexpr uint32_t COSINE_RETURN = 0x095142, SINE_RETURN = 0x095156, SOUND_RETURN = 0x09516C;
constexpr uint16_t LAUNCH_SOUND = 31;

}  // namespace

int Kr_095102(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr::object;
  q7mem_t *m = board;
  tvn_ctx_t *c = ctx;
  const uint32_t rec = c->a[4];
  uint32_t slot = rec + LAUNCH_SLOTS;
  while (slot != rec + LAUNCH_SLOTS + LAUNCH_SLOT_SIZE * LAUNCH_SLOT_COUNT && rd16(m, slot) != 0)
    slot += LAUNCH_SLOT_SIZE;
  if (slot == rec + LAUNCH_SLOTS + LAUNCH_SLOT_SIZE * LAUNCH_SLOT_COUNT) {
    w(c->d[0]) = 0xFFFF;
    c->a[1] = slot;
    return rts(c);
  }
  // Only the voice-play kind of the launch sound is carried: any other is
  // the interpreter's, found before anything is written.
  if (!sound::play_covered<sound::VOICE_START>(m, LAUNCH_SOUND)) return -1;
  wr16(m, slot, 1);
  for (uint32_t axis : {0u, 4u, 8u}) wr32(m, slot + 4 + axis, rd32(m, rec + POS_X + axis));
  c->d[2] = rd32(m, rec + POS_Z);
  const uint8_t d = rd8(m, DIRECTIONS + rd8(m, rec + VARIANT));
  wr8(m, slot + 2, d);
  wr8(m, slot + 3, d);
  c->d[0] = d;
  c->a[1] = slot;
  b(c->d[1]) = d;
  const int16_t speed = int16_t(rd16(m, rec + LAUNCH_SPEED));
  wr32(m, slot + 16, scaled14(cosine_read(m, c, d, COSINE_RETURN), speed));
  wr32(m, slot + 20, scaled14(sine_read(m, c, d, SINE_RETURN), speed));
  push16(m, c, LAUNCH_SOUND);
  push32(m, c, SOUND_RETURN);
  KR_TRY(sound::play<sound::VOICE_START>(m, c));
  c->a[7] += 2;
  wr16(m, rec + HIT_FLASH, 0);
  return rts(c);
}
