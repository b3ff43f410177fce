| The arm-carrying enemy's gun targets: for each gun the nearer targetable
| player to the gun.
#include "arm_parts.h"

	jmp	body

	.section .far,"ax"
body:

	move.l	OBJ_POS_X(%a4),%d0
	subi.l	#AP_GUN_X,%d0
	bsr.s	nearer_to_gun
	move.l	%a1,AP_GUN_TARGETS(%a4)
	move.l	OBJ_POS_X(%a4),%d0
	addi.l	#AP_GUN_X,%d0
	bsr.s	nearer_to_gun
	move.l	%a1,AP_GUN_TARGETS + 4(%a4)
	rts

nearer_to_gun:
	move.l	OBJ_POS_Y(%a4),%d1
	addi.l	#AP_GUN_Y,%d1
| a1 := the nearer targetable player to (d0, d1): player 1 unless player 2
| alone is targetable, and with both player 2 unless player 1 is strictly
| nearer (d1.w := the nearer distance).
	move.b	PLAYERS_TARGETABLE,%d4
	lea	PLAYER_1,%a1
	btst	#1,%d4
	beq.s	9f
	lea	PLAYER_2,%a1
	btst	#0,%d4
	beq.s	9f
	movem.l	%d0-%d1,-(%sp)
	move.l	PLAYER_1 + PLAYER_POS_X,%d2
	move.l	PLAYER_1 + PLAYER_POS_Y,%d3
	jsr	WORLD_DISTANCE
	move.w	%d1,%d4
	movem.l	(%sp)+,%d0-%d1
	move.l	PLAYER_2 + PLAYER_POS_X,%d2
	move.l	PLAYER_2 + PLAYER_POS_Y,%d3
	jsr	WORLD_DISTANCE
	lea	PLAYER_2,%a1
	cmp.w	%d1,%d4
	bcc.s	9f
	move.w	%d4,%d1
	lea	PLAYER_1,%a1
9:	rts
