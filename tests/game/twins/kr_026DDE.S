| Fly-in state 2: the ship eases onto the player plane (z negative is the
| game's end of the fly-in), the two exhaust effects spawned once, then
| the move.
#include "ship.inc"
#include "pools.h"

#define EXHAUST_ROWS 0x026E84 /* 12-byte rows: parameter, x, y */
#define EXHAUST_TYPE 48

	jmp	ease			| the exhaust rows lie at 0x026E84

	.section .far,"ax"
ease:
	tst.l	PL_POS_Z(%a4)
	bpl.s	1f
	illegal				| the end of the fly-in
1:	move.l	#0x8000,%d0
	sub.l	PL_SHIP_BANK(%a4),%d0
	asr.l	#4,%d0
	add.l	%d0,PL_SHIP_BANK(%a4)
	move.l	PL_VEL_X(%a4),%d0
	asr.l	#5,%d0
	sub.l	%d0,PL_VEL_X(%a4)
	moveq	#21,%d0
	cmpi.l	#8192,PL_POS_Z(%a4)
	ble.s	2f
	moveq	#-39,%d0
2:	add.l	%d0,PL_VEL_Y(%a4)
	move.l	PL_POS_Z(%a4),%d0
	neg.l	%d0
	subi.l	#0x3800,%d0
	asr.l	#6,%d0
	sub.l	PL_VEL_Z(%a4),%d0
	asr.l	#3,%d0
	add.l	%d0,PL_VEL_Z(%a4)
	cmpi.l	#320,PL_VEL_Y(%a4)
	bge.s	3f
	tst.b	PL_INVULNERABLE(%a4)
	bne.s	3f
	st	PL_INVULNERABLE(%a4)
	lea	EXHAUST_ROWS,%a2
	tst.w	PL_NUMBER(%a4)
	beq.s	4f
	lea	24(%a2),%a2
4:	bsr.s	exhaust
	bsr.s	exhaust
3:	EXTEND_CHECK
	FLY_MOVE
	rts

| One exhaust effect from the row at a2 (a2 moves past it), z = d2; it
| follows the ship's position.
exhaust:
	move.l	(%a2)+,%d4
	move.l	(%a2)+,%d0
	move.l	(%a2)+,%d1
	move.w	#EXHAUST_TYPE,%d3
	jsr	ALLOC_EFFECT
	move.l	%a1,%d3
	beq.s	1f
	lea	PLAYER_POS_X(%a4),%a3
	move.l	%a3,OBJ_ANCHOR(%a1)
1:	rts
