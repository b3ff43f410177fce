| Swap of the object's target player while anyone is targetable: d0 := 0,
| else d0 := 1.
#include "arm_parts.h"

#define PULL_TARGET 140

	moveq	#3,%d0
	and.b	PLAYERS_TARGETABLE,%d0
	beq.s	1f
	moveq	#0,%d0
	cmpi.l	#PLAYER_1,PULL_TARGET(%a4)
	beq.s	2f
	move.l	#PLAYER_1,PULL_TARGET(%a4)
	rts
2:	move.l	#PLAYER_2,PULL_TARGET(%a4)
	rts
1:	moveq	#1,%d0
	rts
