| A homing missile from below the launcher, aimed at the nearer targetable
| player: type 5 in the projectile pool, its launcher kept at +124.
#include "players.h"
#include "pools.inc"

#define NEARER_PLAYER 0x0003A8EA
#define DIRECTION 0x0000A6C2
#define MISSILE_LAUNCHER 124

	tst.b	PLAYERS_IN_PLAY
	beq.s	9f
	jsr	NEARER_PLAYER
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	addi.l	#6912,%d1
	move.l	PLAYER_POS_X(%a1),%d2
	move.l	PLAYER_POS_X + 4(%a1),%d3
	jsr	DIRECTION
	moveq	#0,%d4
	move.b	%d0,%d4
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	addi.l	#6912,%d1
	move.l	OBJ_POS_Z(%a4),%d2
	subi.l	#512,%d2
	moveq	#5,%d3
	bsr.s	allocate
	cmpa.w	#0,%a1
	beq.s	9f
	move.l	%a4,MISSILE_LAUNCHER(%a1)
9:	rts

allocate:
	ALLOCATE PROJECTILE_FIRST, PROJECTILE_RECORDS, PROJECTILE_SIZE, PROJECTILE_TOGGLE, PROJECTILE_HANDLERS
