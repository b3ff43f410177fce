| The title's five colour blocks: the first two from the set the word at
| TITLE_COLOUR_SET picks, the other three from the first table.
#include "title.h"
#include "palette_steps.inc"

colours:
	cmpi.w	#4,TITLE_COLOUR_SET
	bne.s	1f
	COLOURS	0x2384, TITLE_COLOURS_A
	COLOURS	0x2404, TITLE_COLOURS_A
	bra.s	2f
1:	COLOURS	0x2384, TITLE_COLOURS_B
	COLOURS	0x2404, TITLE_COLOURS_C
2:	COLOURS	0x2304, TITLE_COLOURS_A
	COLOURS	0x2484, TITLE_COLOURS_A
	COLOURS	0x0404, TITLE_COLOURS_A, 15
	rts
