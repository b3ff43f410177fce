| Smoke emitter: a group entry in the depth list every frame; once its
| parent's record holds another type it goes on only while a puff lives,
| and frees itself when none does.
#include "puffs.h"

	move.w	SMOKE_OWNER_TYPE(%a4),%d0
	movea.l	SMOKE_OWNER(%a4),%a0
	cmp.w	(%a0),%d0
	beq.s	2f
	move.l	#SMOKE_GONE_STATE,OBJ_STATE(%a4)
	moveq	#SMOKE_PUFFS_N - 1,%d1
	lea	SMOKE_FIRST(%a4),%a0
1:	tst.b	(%a0)
	bne.s	2f
	lea	SMOKE_PUFF_SIZE(%a0),%a0
	dbf	%d1,1b
	clr.w	OBJ_TYPE(%a4)
	rts
2:	move.l	OBJ_POS_Z(%a4),%d0
	asr.l	#8,%d0
	addi.w	#256,%d0
	lea	SMOKE_DRAW,%a0
	jmp	GROUP_ENTRY_ROUTINE
