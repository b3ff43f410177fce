| Lock-on kill score of both players' locks through the lock area at a0,
| for the points d0 (BCD); each player's mask and delay are cleared after
| its score. a0 ends at player 2's half.
#include "lasers.h"

#define PLAYER_KILL_SCORE 0x0308E4

	jmp	kill			| the code does not fit before 0x0308E4

.macro	PLAYER_SCORE credit, set
	tst.b	(%a0)
	beq.s	.Lnone\@
	move.w	#\credit,%d1
	lea	\set,%a1
	jsr	PLAYER_KILL_SCORE
	clr.w	(%a0)
.Lnone\@:
.endm

	.section .far,"ax"
kill:	PLAYER_SCORE 0x4000, LASERS_1
	addq.l	#2,%a0
	PLAYER_SCORE 0x8000, LASERS_2
	rts
