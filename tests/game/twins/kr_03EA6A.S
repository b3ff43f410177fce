| After the escape: on a downward course the flyer levels out toward depth
| 0x4000, steers along the course and is drawn in the air; it frees itself
| outside the lock tail's box. The rising flyer's first cruise follows.
#include "gunflyer.inc"

	jmp	escaped

| The rising flyer's cruise: ten frames, then the climb's state and a
| faster speed.
	.org	GF_RISING_CRUISE - GF_ESCAPED
	jmp	cruise

	.section .far,"ax"
escaped:
	tst.b	GF_COURSE(%a4)
	bpl.s	3f
	cmpi.l	#0x4000,GF_POS_Z(%a4)
	bge.s	1f
	cmpi.l	#512,GF_VEL_Z(%a4)
	bge.s	2f
	addi.l	#64,GF_VEL_Z(%a4)
	bra.s	2f
1:	tst.l	GF_VEL_Z(%a4)
	ble.s	2f
	subi.l	#64,GF_VEL_Z(%a4)
2:	move.l	GF_VEL_Z(%a4),%d0
	add.l	%d0,GF_POS_Z(%a4)
3:	STEER_COURSE
	jmp	GF_DRAW_IN_AIR		| its lock step leaves gf_locked from d2

cruise:	move.w	GF_TIMER(%a4),%d0
	subq.w	#1,GF_TIMER(%a4)
	cmpi.w	#1,%d0
	bhi.s	4f
	move.l	#GF_RISING_CLIMB,GF_STATE(%a4)
	addi.l	#64,GF_SPEED(%a4)
4:	jsr	GF_CRUISE
	jmp	GF_DRAW_IN_AIR
