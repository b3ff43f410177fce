// The gun pods: destroyed before or living, struck through 0 or to it,
// exploding while the carrier is wrecked, aiming every eighth frame, kept
// from firing by each of the firing tests in turn (their edges: reload to
// 0, distance 103/104, height at the difficulty's limit and one above it,
// width 112/113, aim 13 off), the seed taken on frames of low bits 0.
#include "tests/game/twins/zoomed_layer_cases.h"

TWIN_CASES(09D6C6, 300) { zoomed_layer_cases::pods(c, rng); }
