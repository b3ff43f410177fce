// The debris cloud as a group entry: any depth, the list near full or not.
#include "tests/game/twins/depth_list.h"
#include "tests/game/twins/zoomed_layer.h"

TWIN_CASES(09C37E, 200) {
  depth_list::emitter(c, rng);
  c.a[4] = pools::record_in_a4(c, rng, pools::ENEMY_POOL);
  c.d[0] = depth_list::depth(rng);
}
