| Ground gun vehicle moving: the running command's step and the treads, or
| the script read on once it has ended. Also the scripted move (the gun set
| to fire, the script read) and the tread animation, which steps the hull
| frame at a rate set by the speed and brakes on two of the six frames.
#include "gun_vehicle.inc"

	jmp	moving
	jmp	scripted		| GV_SCRIPTED_TWIN
	jmp	treads			| GV_TREADS_TWIN

	.section .far,"ax"
moving:	tst.w	MOVE_ACTIVE(%a4)
	beq.s	read
	jsr	SCRIPT_STEP
	bra.s	treads
scripted:
	move.w	#2,GV_GUN_MODE(%a4)
read:	SCRIPT_LOOP GV_MOVING, 2

treads:	subq.w	#1,GV_TREAD_TIMER(%a4)
	bpl.s	4f
	tst.l	OBJ_VEL_Y(%a4)		| forward when moving up unless reversed
	smi	%d0
	tst.b	GV_REVERSED(%a4)
	sne	%d1
	move.w	GV_TREAD_FRAME(%a4),%d2
	cmp.b	%d1,%d0
	beq.s	1f
	addq.w	#1,%d2
	cmpi.w	#6,%d2
	bne.s	2f
	moveq	#0,%d2
	bra.s	2f
1:	subq.w	#1,%d2
	bpl.s	2f
	moveq	#5,%d2
2:	move.w	%d2,GV_TREAD_FRAME(%a4)
	move.l	OBJ_VEL_Y(%a4),%d0
	bpl.s	3f
	neg.l	%d0
3:	andi.l	#0xFFFF,%d0
	lsr.w	#6,%d0
	cmpi.w	#7,%d0
	bls.s	5f
	moveq	#7,%d0
5:	movea.l	(GV_TREAD_TABLES,%d0.w*4),%a0
	move.w	GV_TREAD_FRAME(%a4),%d0
	move.w	(%a0,%d0.w*2),GV_TREAD_TIMER(%a4)
4:	cmpi.w	#2,GV_TREAD_FRAME(%a4)
	beq.s	6f
	cmpi.w	#5,GV_TREAD_FRAME(%a4)
	bne.s	7f
6:	move.l	OBJ_VEL_X(%a4),%d0
	asr.l	#1,%d0
	sub.l	%d0,OBJ_VEL_X(%a4)
	move.l	OBJ_VEL_Y(%a4),%d1
	asr.l	#1,%d1
	sub.l	%d1,OBJ_VEL_Y(%a4)
7:	jmp	GV_GUN
