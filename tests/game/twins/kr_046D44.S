| The left shoulder's wreck award: 2000 points to the player of the damage
| word in d1, two kills, the shoulder wrecked and an explosion following it.
#define SHOULDER_RIGHT 0
#include "shoulder.inc"

	jmp	award

	.section .far,"ax"
award:	move.l	#0x2000,%d0
	jsr	0x001F24
	addq.w	#2,SH_KILL_TALLY
	st	WRECKED(%a4)
	moveq	#1,%d3
	and.w	SH_RNG,%d3
	lea	SH_WRECK_DATA,%a0
	lea	POS(%a4),%a2
	jmp	0x044BAA
