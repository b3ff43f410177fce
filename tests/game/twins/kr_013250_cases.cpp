// Layer set-up: any depth, zoom and first command, on every record, with
// the fields it leaves alone holding what they held.
#include "tests/game/twins/layers_cases.h"

TWIN_CASES(013250, 64) {
  c.a[4] = layer_cases::layer(int(rng.below(LAYER_COUNT)));
  c.ram32(CAMERA_Y_LONG, rng.next());
}
