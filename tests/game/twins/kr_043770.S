| Boss state: the heavy-shot charge: each intact, unwrecked shoulder shows
| its charge flash at its muzzle; when the time is up both heavy shots are
| requested.
#include "boss_sweep.inc"

	jmp	charge

| A shoulder's flash at its muzzle, unless it is lost or wrecked.
.macro	FLASH slot, record
	tst.w	\slot+BS_HP(%a4)
	bmi.s	.Lno\@
	tst.b	\slot+BS_WRECKED(%a4)
	bne.s	.Lno\@
	move.l	\slot+BS_SH_X(%a4),%d0
	move.l	\slot+BS_SH_Y(%a4),%d1
	subi.l	#BS_MUZZLE_UP,%d1
	moveq	#2,%d7
	lea	\record(%a4),%a3
	jsr	BS_FLASH
.Lno\@:
.endm

	.section .far,"ax"
charge:	subq.w	#1,BS_TIMER(%a4)
	bpl.s	1f
	move.l	#BS_VOLLEY,BS_STATE(%a4)
	move.b	#0xC0,BS_REQUESTS(%a4)
	jmp	BS_SWEEP_STEP
1:	FLASH	BS_SH_L, BS_FLASH_LEFT
	FLASH	BS_SH_R, BS_FLASH_RIGHT
	jmp	BS_SWEEP_STEP
