| Converts the colour word at a0 into the palette entry at a1.

#include "palette.inc"

	CONVERTER 1
