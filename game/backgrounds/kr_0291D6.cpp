// The list walker that draws the one-frame requests itself, with its own
// copy of the frame-data routine (unmirrored frames: single tiles, 2 x 2
// blocks and runs), and runs the group routines of the score pop-ups, the
// enemy bullets and the player shots.
#include "game/backgrounds/kr_composer.h"
#include "game/backgrounds/kr_enemy_bullets.h"
#include "game/backgrounds/kr_list_walk.h"
#include "game/backgrounds/kr_score_popups.h"
#include "game/objects/kr_shot_routine.h"
#include "native/kr_routines.h"

namespace {

using namespace kr;

constexpr uint32_t ONE_FRAME = 0x032446, ZOOMED_FRAME = 0x03247C;
constexpr uint32_t ENEMY_BULLETS = 0x03C9C8;

// The hit sparks' group routine is not carried: the interpreter walks a
// list with it.
int run_group(q7mem_t *m, tvn_ctx_t *c, uint32_t routine) {
  if (routine == popups::GROUP_ROUTINE) return popups::draw_score_popups(m, c);
  if (routine == ENEMY_BULLETS) return bullets::draw_enemy_bullets(m, c);
  if (routine == shots::SHOT_ROUTINE) return shots::run_shot_block(m, c);
  return -1;
}

int draw_request(q7mem_t *m, tvn_ctx_t *c, uint32_t routine, bool sprite) {
  if (!sprite) return run_group(m, c, routine);
  uint32_t row = 0;
  if (routine == ONE_FRAME) {
    c->d[4] = 0;
  } else if (routine == ZOOMED_FRAME) {
    uint8_t z = uint8_t(c->d[4]);
    row = c->a[2] = zoom_row(z);
    square_zoom(c, z);
  } else {
    return -1;
  }
  KR_TRY(draw_listed_frame(m, c, row, row, PLAIN_FRAMES));
  return rts(c);
}

}  // namespace

int Kr_0291D6(q7mem_t *board, tvn_ctx_t *ctx) { return walk_list(board, ctx, 0x29204, draw_request); }
