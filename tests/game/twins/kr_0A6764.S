| While the screen waits for a button: its five-letter word down a column
| of text cells, then the digit d6 below it.
#include "presentation.inc"
#include "text.h"

	jmp	word

	.section .far,"ax"
word:	tst.w	SCREEN_STATE(%a2)
	bne.s	2f
	lea	SCREEN_WORD,%a1
	lea	0x0061C8A8,%a0
	move.w	#0x2000,%d1
1:	move.b	(%a1)+,%d1
	move.w	%d1,(%a0)
	lea	TEXT_ROW(%a0),%a0
	cmpa.l	#SCREEN_WORD + 5,%a1
	bne.s	1b
	move.b	%d6,%d1
	addi.b	#'0',%d1
	move.w	%d1,0x0061CB28
2:	rts
