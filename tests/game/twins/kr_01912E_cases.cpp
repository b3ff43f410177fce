// Its frame: the zoomed update on any record, bands of every command and
// even writer kinds, due or not.
#include "tests/game/twins/programs_cases.h"

TWIN_CASES(01912E, 300) {
  program_cases::Space s;
  program_cases::single(c, rng, s, {band_cases::EVEN_KINDS});
}
