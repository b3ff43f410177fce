| Counts +58 up and, for its first 19 counts, draws the point +100 / +104
| with the frame count / 4.
#include "charge_gun.inc"

	move.w	OBJ_HIT_FLASH(%a4),%d5
	addq.w	#1,OBJ_HIT_FLASH(%a4)
	cmpi.w	#19,%d5
	bge.s	9f
	move.l	100(%a4),%d0
	move.l	104(%a4),%d1
	moveq	#12,%d3
	lea	0xC056C,%a0
	addq.w	#1,%d5
	asr.w	#2,%d5
	jsr	0x02D784
9:	rts

| The play request of the charge start (0x083012).
	.org	CG_PLAY_ANY - 0x083A64
	PLAY_ANY

