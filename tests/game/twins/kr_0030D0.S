| Converts 4 colour words at a0 into palette entries at a1.

#include "palette.inc"

	CONVERTER 4
