// The presentation screen's step of a frame. Once a button has been pressed
// the palette flashes, the two darken steps alternating, until the
// countdown runs out; until then a press of button 1 or 2 fades the
// screen's music, shows the message and starts the flash. Then it waits a
// frame: it goes on natively only when another task's wait resumes, and
// gives up when the task resumed would go on in this routine.
#include "game/system/kr_presentation.h"
#include "game/system/kr_sound.h"
#include "game/system/kr_tasks.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;
using namespace kr::presentation;

constexpr uint32_t RESUME = 0x0A6966;       // after the wait's call
constexpr uint32_t CALL_RETURN = 0x0A68C0;  // a stack slot that nothing reads back

constexpr uint32_t PRESSED_1 = 0x40009C, PRESSED_2 = 0x40009D;  // newly pressed, active low
constexpr uint32_t ONE_PLAYER_ONLY = 0x4022AE;                  // 0: player 2's buttons count too
constexpr uint8_t BUTTONS = 0x30;

constexpr uint16_t MUSIC = 107;
constexpr uint16_t FADE_TIME = 45;

bool pressed(q7mem_t *m) {
  if (~rd8(m, PRESSED_1) & BUTTONS) return true;
  return rd8(m, ONE_PLAYER_ONLY) == 0 && (~rd8(m, PRESSED_2) & BUTTONS);
}

// Step 1: a flash step, the countdown lowered, or at 0 the flash over.
int flash(q7mem_t *m, tvn_ctx_t *c) {
  const bool odd = rd8(m, local(c, FLASH_COUNT - 1)) & 1;
  KR_TRY(call(m, c, CALL_RETURN, odd ? Kr_0A62B0 : Kr_0A62E0));
  if (const uint16_t n = rd16(m, local(c, FLASH_COUNT)); n != 0)
    wr16(m, local(c, FLASH_COUNT), uint16_t(n - 1));
  else
    wr16(m, local(c, STATE), 0xFFFF);
  return 0;
}

// The music's channel faded to level 0 from its entry's level. The fade
// carried here sends nothing: a channel the game started would take the
// packet path, which the interpreter runs.
int fade_music(q7mem_t *m, tvn_ctx_t *c) {
  const uint32_t entry = sound::entry_of(m, MUSIC);
  if (rd8(m, sound::CHANNEL_FLAGS + (rd8(m, entry + 1) & 0x7F)) != 0) return -1;
  push16(m, c, 0);
  push16(m, c, rd8(m, entry + 2));
  push16(m, c, FADE_TIME);
  push16(m, c, MUSIC);
  KR_TRY(call(m, c, CALL_RETURN, sound::channel_fade));
  c->a[7] += 8;
  return 0;
}

// Step 2: on a press, the music faded, the message shown.
int on_press(q7mem_t *m, tvn_ctx_t *c) {
  if (!pressed(m)) return 0;
  KR_TRY(fade_music(m, c));
  wr16(m, local(c, STATE), 1);
  KR_TRY(call(m, c, CALL_RETURN, Kr_0A6266));
  return call(m, c, CALL_RETURN, Kr_0A6288);
}

}  // namespace

int Kr_0A68C0(q7mem_t *board, tvn_ctx_t *ctx) {
  KR_TRY(waiting_for_button(board, ctx) ? on_press(board, ctx) : flash(board, ctx));
  bool here = false;
  KR_TRY(task::wait(board, ctx, 1, RESUME, here));
  return here ? -1 : 0;
}
