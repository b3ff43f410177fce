// The laser item's launch: placed by its depth, it sets off toward the
// middle of the screen and runs its first frame, in which a touch is paid
// at once.
#include "game/backgrounds/kr_camera.h"
#include "game/objects/kr_item_launch.h"
#include "game/objects/kr_laser_item.h"
#include "native/kr_routines.h"

namespace {

constexpr uint32_t LASER_ITEM_DEFINITION = 0xC01AA;
constexpr uint16_t FRAMES = 8;
constexpr int32_t START_SPEED = 224, AIM_Y = 0xA000;

// The award and the power-up of the player who touched the item.
struct pickup {
  uint32_t touched_by;
  tvn_native_fn award, power_up;
};
constexpr pickup PICKUPS[] = {{1, Kr_02825C, Kr_026B78}, {2, Kr_0282B6, Kr_026B80}};

}  // namespace

int Kr_02845C(q7mem_t *board, tvn_ctx_t *ctx) {
  using namespace kr;
  using namespace kr::laser_item;
  const uint32_t s = ctx->a[4];
  wr32(board, s + LASER_DEFINITION, LASER_ITEM_DEFINITION);
  wr16(board, s + FRAME_COUNT, FRAMES);
  bool placed;
  KR_TRY(place_for_launch(board, ctx, placed));
  if (!placed) return 0;
  set_field(board, s, VEL_X, field(board, s, POS_X) < int32_t(rd32(board, camera::X)) ? START_SPEED : -START_SPEED);
  set_field(board, s, VEL_Y, (AIM_Y - field(board, s, POS_Y)) >> 6);
  wr32(board, s + ROUTINE, ROUTINE_EACH_FRAME);
  if (field(board, s, POS_Z) == 0) {
    bool touch;
    KR_TRY(touched(board, ctx, s, touch));
    for (const pickup &p : PICKUPS)
      if (touch && ctx->d[0] == p.touched_by) {
        KR_TRY(call(board, ctx, RETURN_UNREAD, p.award));
        KR_TRY(call(board, ctx, RETURN_UNREAD, p.power_up));
        free_slot(board, s);
        return rts(ctx);
      }
  }
  advance(board, s);
  return draw_frame<true>(board, ctx, s);
}
