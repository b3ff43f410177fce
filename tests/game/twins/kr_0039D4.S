| Switch states of coin 1, coin 2 and the service coin, and in coin modes
| 1 and 2 of switches 2, 3 and 5 too.
#include "coins.h"

| Bit k's state goes to the k-th state word.
.macro	STATE bit
	moveq	#\bit,%d3
	lea	SWITCH_STATE + 2 * \bit,%a0
	jsr	0x003A36
.endm

	jmp	decode			| the next routine is at 0x003A36

	.section .far,"ax"
decode:
	move.w	SWITCH_WORD,%d0
	move.w	SWITCH_PREVIOUS,%d1
	STATE	0
	STATE	1
	STATE	4
	move.b	COIN_MODE,%d3
	subq.b	#1,%d3
	cmpi.b	#1,%d3
	bhi	1f
	STATE	2
	STATE	3
	STATE	5
1:	rts
