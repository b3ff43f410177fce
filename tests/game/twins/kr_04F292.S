| A target x for the object: beside the camera away from the players (or
| the players' midpoint when they are far apart in the test), or beside
| the camera on the spawn side when nobody plays; plus a random spread of
| -8191..8192 left in d1.
#include "carrier_enemy.h"

	btst	#1,CE_IN_PLAY
	beq.s	.Lfirst
	btst	#0,CE_IN_PLAY
	beq.s	.Lsecond
	move.l	CE_PLAYER_1+CE_PLAYER_X,%d0
	moveq	#0,%d1
	move.l	CE_PLAYER_2+CE_PLAYER_X,%d2
	moveq	#0,%d3
	jsr	WORLD_DISTANCE
	move.l	CE_PLAYER_2+CE_PLAYER_X,%d1
	asr.l	#1,%d1
	move.l	CE_PLAYER_1+CE_PLAYER_X,%d0
	asr.l	#1,%d0
	add.l	%d1,%d0
	cmpi.w	#95,%d1
	bhi.s	.Lspread
	bra.s	.Laway
.Lfirst:
	btst	#0,CE_IN_PLAY
	beq.s	.Lnobody
	move.l	CE_PLAYER_1+CE_PLAYER_X,%d0
	bra.s	.Laway
.Lsecond:
	move.l	CE_PLAYER_2+CE_PLAYER_X,%d0
.Laway:	move.b	#1,%d4
	cmp.l	CE_CAMERA_X,%d0
	bge.s	.Lleft
	move.l	CE_CAMERA_X,%d0
	addi.l	#0x5400,%d0
	tst.b	CE_SPAWN_VARIANT(%a4)
	beq.s	.Lspread
	addi.l	#0x1C00,%d0
	bra.s	.Lspread
.Lleft:	move.l	CE_CAMERA_X,%d0
	subi.l	#0x5400,%d0
	tst.b	CE_SPAWN_VARIANT(%a4)
	beq.s	.Lspread
	subi.l	#0x1C00,%d0
	bra.s	.Lspread
.Lnobody:
	move.l	CE_CAMERA_X,%d0
	btst	#0,CE_SPAWN_SIDE(%a4)
	beq.s	1f
	addi.l	#8192,%d0
	bra.s	.Lspread
1:	subi.l	#8192,%d0
.Lspread:
	moveq	#0,%d1
	move.w	CE_RNG,%d1
	andi.w	#0x3FFF,%d1
	subi.l	#8191,%d1
	add.l	%d1,%d0
	rts
