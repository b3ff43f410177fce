| Per-frame limits of a player in control: x kept in the camera window and
| the stage, the hit bit cleared, the three boxes around the ship, the
| input bytes and the fire check (a shot is fired by the game).
#include "ship.inc"

#define X_WINDOW 0x6600
#define FIRE_BIT 4

	jmp	limits

	.section .far,"ax"
limits:
	tst.b	PL_NO_LOCK(%a4)
	bne	done
	move.l	PLAYER_POS_X(%a4),%d0
	move.l	PL_CAMERA_X,%d1
	subi.l	#X_WINDOW,%d1
	cmp.l	%d1,%d0
	bgt.s	1f
	move.l	%d1,%d0
1:	addi.l	#2 * X_WINDOW,%d1
	cmp.l	%d1,%d0
	blt.s	2f
	move.l	%d1,%d0
2:	cmp.l	PL_X_MAX,%d0
	ble.s	3f
	move.l	PL_X_MAX,%d0
3:	cmp.l	PL_X_MIN,%d0
	bge.s	4f
	move.l	PL_X_MIN,%d0
4:	move.l	%d0,PLAYER_POS_X(%a4)
	andi.b	#0x7F,PL_HIT_FLAG(%a4)
	move.l	PLAYER_POS_Y(%a4),%d1
	lea	PL_BODY_BOX(%a4),%a0
	BOX	512, -1024, 0
	lea	PL_TOUCH_BOX(%a4),%a0
	BOX	4096, -4608, 3584
	lea	PL_POINT_BOX(%a4),%a0
	BOX	1792, -2304, 1280
	INPUT_BYTES
	btst	#7,PL_GAME_FLAGS
	beq.s	repeat
	tst.b	PL_REPEAT_FIRE
	bne.s	repeat
	btst	#FIRE_BIT,%d7
	bne.s	done
	illegal				| a single shot, fired by the game
repeat:
	btst	#FIRE_BIT,%d7
	bne.s	1f
	move.b	#3,PL_FIRE_BURST(%a4)
1:	tst.b	PL_FIRE_WAIT(%a4)
	bne.s	done
	tst.b	PL_FIRE_BURST(%a4)
	bne.s	2f
	btst	#FIRE_BIT,%d6
	bne.s	done
2:	illegal				| the repeat shot, fired by the game
done:	rts
