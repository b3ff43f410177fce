| List walker for the flat and layer lists (see walker.inc).
#include "walker.inc"

	LIST_WALK 0x02914A, 0x029178
