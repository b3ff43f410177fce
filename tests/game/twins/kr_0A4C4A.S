| Backspace: the character cell before the cursor blanked.

#include "ranking.h"
#include "text.h"

	movea.l	CURSOR_AT(%a1),%a0
	lea	-LARGE_ROW(%a0),%a0
	move.w	#0x0020,%d1
	jmp	LARGE_CHAR
