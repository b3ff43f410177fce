| Entry of the 68k twins of game routines (twin_dispatch.h). The test has
| stored TW_RETURN at TW_A7; pushing the routine's address below it and
| returning enters the routine with that stack, so the first instruction it
| runs is its own.

#include "twin_dispatch.h"

	.section .twin_dispatch,"ax"
	movea.l	TW_A7,%sp
	move.l	TW_ROUTINE,-(%sp)
	movem.l	TW_REGS,%d0-%d7/%a0-%a6
	move.w	TW_SR,%sr
	rts

	.org	TW_RETURN - TW_DISPATCH
	st	TW_DONE
1:	bra	1b			| spins: a test restarts the CPU at a new pc
