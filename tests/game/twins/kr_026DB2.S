| Fly-in state 1: accelerate while the ship still climbs (vz not
| negative; past that the game switches to fly-in state 2), then move.
#include "ship.inc"

	jmp	climb			| fly-in state 2 follows at 0x026DDE

	.section .far,"ax"
climb:
	FLY_ACCELERATE
	tst.l	PL_VEL_Z(%a4)
	bpl.s	1f
	illegal				| the switch to fly-in state 2
1:	EXTEND_CHECK
	FLY_MOVE
	rts
