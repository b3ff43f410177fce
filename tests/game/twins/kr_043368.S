| The rise: z eases up toward depth 8192 at a speed of (z - 8192) / 32
| held within 192..896, with the two animated sprites; at 8192 the lasers
| start to hurt, every lock on the body and its limbs is let go, and the
| settling state's first frame follows.
#include "boss_opening.inc"

	jmp	rise

	.section .far,"ax"
rise:	move.l	OBJ_POS_Z(%a4),%d0
	subi.l	#8192,%d0
	asr.l	#5,%d0
	cmpi.l	#192,%d0
	bge.s	1f
	move.l	#192,%d0
1:	cmpi.l	#896,%d0
	ble.s	2f
	move.l	#896,%d0
2:	sub.l	BOSS_VEL_Z(%a4),%d0
	asr.l	#3,%d0
	add.l	%d0,BOSS_VEL_Z(%a4)
	move.l	BOSS_VEL_Z(%a4),%d0
	sub.l	%d0,OBJ_POS_Z(%a4)
	cmpi.l	#8192,OBJ_POS_Z(%a4)
	ble.s	risen
	jsr	ANIMATED_SPRITES
	jmp	STATE_TAIL

risen:	move.l	#ST_SETTLE,OBJ_STATE(%a4)
	move.l	#BOSS_GLIDE,BOSS_MOVEMENT(%a4)
	move.w	#12,BOSS_TIMER(%a4)
	move.l	#8192,OBJ_POS_Z(%a4)
	clr.l	BOSS_VEL_Z(%a4)
	clr.b	BOSS_HARMLESS(%a4)
	.irp	area, OBJ_LOCKS, 292, 364, 424, 472, 520, 568
	lea	\area(%a4),%a0
	jsr	LOCK_RELEASE
	.endr
	TIMER_DOWN
	jmp	STATE_TAIL
