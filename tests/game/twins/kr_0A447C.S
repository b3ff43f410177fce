| D0 = -1 when the better entry score is below the ranking's lowest, else 0.

#include "ranking.h"

	jmp	qualifies

	.section .far,"ax"
qualifies:
	move.l	ENTRY_SCORE_1,%d0
	cmp.l	ENTRY_SCORE_2,%d0
	bcc.s	1f
	move.l	ENTRY_SCORE_2,%d0
1:	cmp.l	RANKING_LOWEST,%d0
	bcs.s	2f
	moveq	#0,%d0
	rts
2:	moveq	#-1,%d0
	rts
