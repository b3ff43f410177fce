| Fountain set-up, a4 = the fountain: its frame counter cleared, its colour
| from spawn byte +65, its path table by spawn byte +64, every slot free,
| and the number of fragments (the emit script's count byte, at most 10)
| counted down from the last.
#include "fragments.h"

	clr.w	FOUNTAIN_FRAMES(%a4)
	moveq	#0,%d0
	move.b	SPAWN_65(%a4),%d0
	move.w	%d0,FOUNTAIN_COLOUR(%a4)
	move.l	#FOUNTAIN_PATHS_1,FOUNTAIN_PATHS(%a4)
	tst.b	SPAWN_64(%a4)
	beq.s	1f
	move.l	#FOUNTAIN_PATHS_2,FOUNTAIN_PATHS(%a4)
1:	lea	FOUNTAIN_SLOTS(%a4),%a0
	moveq	#FOUNTAIN_SLOT_COUNT-1,%d0
2:	move.l	#-1,(%a0)
	lea	FRAGMENT_BYTES(%a0),%a0
	dbra	%d0,2b
	movea.l	OBJECT_EMIT(%a4),%a0
	moveq	#0,%d0
	move.b	(%a0),%d0
	cmpi.w	#FOUNTAIN_LAST,%d0
	bls.s	3f
	moveq	#FOUNTAIN_LAST,%d0
3:	move.w	%d0,FOUNTAIN_NEXT(%a4)
	addq.l	#1,OBJECT_EMIT(%a4)
	rts
