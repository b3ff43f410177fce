| The next letter at a4 drawn at the letter position, which moves on.

#include "ranking.h"
#include "text.h"

	move.b	(%a4)+,%d1
	movea.l	LETTER_AT(%a1),%a0
	jsr	LARGE_CHAR
	move.l	%a0,LETTER_AT(%a1)
	rts
