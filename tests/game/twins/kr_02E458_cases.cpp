// 3-D point transform: points near the camera and far, turned every way,
// depths at both edges of the visible window, the point at the camera.
#include "tests/game/twins/camera_cases.h"

TWIN_CASES(02E458, 300) { camera_cases::point(c, rng, 0, 0x70FF); }
