| List walker for the flat and layer lists (see walker.inc).
#include "walker.inc"

	LIST_WALK 0x0291D6, 0x029204
