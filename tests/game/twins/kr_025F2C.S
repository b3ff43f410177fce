| One player's drawing (a4): the ship, its ground image, the lock-on
| sight with the box the lock test reads, the muzzle flash; after the
| ship is destroyed, the wreck's animation instead.
#include "flat_request.inc"
#include "ship.h"
#include "trig.h"

#define SHIP_SPRITES 0x000C0000
#define SIGHT_SPRITES 0x000C010E
#define MUZZLE_SPRITES 0x000C00DC
#define WRECK_SPRITES 0x000C001E
#define SHIP_DEPTH_EMIT 0x029B76
#define SHIP_GROUND_EMIT 0x02BF90
#define BLINK_COLOUR 2
#define SIGHT_COLOUR 6
#define MUZZLE_COLOUR 16
#define WRECK_COLOUR 10
#define SIGHT_BELOW 104 /* the sight's distance below the ship */
#define SIGHT_LOWEST 114
#define SIGHT_EXTENDED 768
#define SIGHT_REACH 10
#define SHOT_LEVEL_MOST 5
#define WRECK_DRIFT_MOST 512

	jmp	draw

	.section .far,"ax"
draw:	tst.l	PL_WRECK_SCRIPT(%a4)
	bpl	wreck
	movem.l	PLAYER_POS_X(%a4),%d0-%d2
	btst	#5,PL_HIT_FLAG(%a4)
	beq.s	1f
	moveq	#BLINK_COLOUR,%d3
1:	move.w	PL_SHIP_BANK(%a4),%d5
	addq.w	#3,%d5
	lea	SHIP_SPRITES,%a0
	btst	#6,PL_HIT_FLAG(%a4)
	beq.s	2f
	jsr	SHIP_DEPTH_EMIT
	bra.s	3f
2:	bsr	to_pixels
	moveq	#0,%d6
	FLAT_REQUEST FLAT_LIST_B, FLAT_LIST_B_END, DRAW_ONE_FRAME
3:	move.w	%d0,PLAYER_SCREEN_X(%a4)
	move.w	%d1,PLAYER_SCREEN_Y(%a4)
	move.w	PL_SHIP_BANK(%a4),%d5
	addq.w	#3,%d5
	movem.l	PLAYER_POS_X(%a4),%d0-%d2
	lea	SHIP_SPRITES,%a0
	jsr	SHIP_GROUND_EMIT
	btst	#6,PL_HIT_FLAG(%a4)
	bne	done

	tst.w	PL_INPUT_HOLD
	bpl.s	sight
	cmpi.w	#SIGHT_EXTENDED,PL_SIGHT_EXTENT(%a4)
	beq	muzzle
sight:	move.w	PLAYER_SCREEN_X(%a4),%d0
	move.w	PLAYER_SCREEN_Y(%a4),%d1
	move.w	%d1,%d2
	addi.w	#SIGHT_BELOW,%d2
	cmpi.w	#SIGHT_LOWEST,%d2
	ble.s	4f
	subi.w	#SIGHT_LOWEST - SIGHT_BELOW,%d1
	cmpi.w	#64,%d1
	bls.s	5f
	moveq	#64,%d1
5:	add.w	%d1,%d1
	lea	SINE_BYTES,%a0
	move.w	(%a0,%d1.w),%d2
	asr.w	#8,%d2
	asr.w	#1,%d2
	addi.w	#SIGHT_LOWEST,%d2
4:	move.w	%d2,%d1
	moveq	#SIGHT_COLOUR,%d3
	moveq	#0,%d5
	move.b	PL_SIGHT_EXTENT(%a4),%d5
	tst.w	PL_NUMBER(%a4)
	beq.s	6f
	addq.w	#4,%d5
6:	moveq	#0,%d6
	move.b	PL_SIGHT_EXTENT + 1(%a4),%d2
	cmpi.b	#85,%d2
	bls.s	7f
	moveq	#32,%d6
	cmpi.b	#170,%d2
	bls.s	7f
	moveq	#64,%d6
7:	lea	SIGHT_SPRITES,%a0
	FLAT_REQUEST FLAT_LIST_C, FLAT_LIST_C_END, DRAW_ZOOMED_FRAME
	move.w	%d0,%d2
	subi.w	#SIGHT_REACH,%d2
	move.w	%d2,PL_LOCK_SIGHT(%a4)
	addi.w	#2 * SIGHT_REACH,%d2
	move.w	%d2,PL_LOCK_SIGHT + 2(%a4)
	move.w	%d1,%d2
	subi.w	#SIGHT_REACH,%d2
	move.w	%d2,PL_LOCK_SIGHT + 4(%a4)
	addi.w	#2 * SIGHT_REACH,%d2
	move.w	%d2,PL_LOCK_SIGHT + 6(%a4)

muzzle:	move.w	PL_MUZZLE_FLASH(%a4),%d5
	bmi	done
	cmpi.w	#1,%d5
	bls.s	8f
	move.w	#-1,PL_MUZZLE_FLASH(%a4)
	bra	done
8:	moveq	#0,%d2
	move.b	PL_SHOT_LEVEL(%a4),%d2
	cmpi.w	#SHOT_LEVEL_MOST,%d2
	bls.s	9f
	moveq	#SHOT_LEVEL_MOST,%d2
9:	add.w	%d2,%d2
	add.w	%d2,%d5
	movem.l	PLAYER_POS_X(%a4),%d0-%d1
	bsr	to_pixels
	moveq	#MUZZLE_COLOUR,%d3
	moveq	#0,%d6
	lea	MUZZLE_SPRITES,%a0
	FLAT_REQUEST FLAT_LIST_A, FLAT_LIST_A_END, DRAW_ONE_FRAME
	addq.w	#1,PL_MUZZLE_FLASH(%a4)
	bra	done

| The wreck: one script byte a frame, 126 and 127 drawing nothing, the
| wreck drifting with the scroll.
wreck:	movea.l	PL_WRECK_SCRIPT(%a4),%a0
	moveq	#0,%d5
	move.b	(%a0),%d5
	bpl.s	10f
	move.l	#-1,PL_WRECK_SCRIPT(%a4)
	bra	done
10:	addq.l	#1,PL_WRECK_SCRIPT(%a4)
	cmpi.b	#126,%d5
	bcc	done
	move.l	PL_CAMERA_DY,%d1
	cmpi.l	#WRECK_DRIFT_MOST,%d1
	ble.s	11f
	move.l	#WRECK_DRIFT_MOST,%d1
11:	sub.l	%d1,PLAYER_POS_Y(%a4)
	movem.l	PLAYER_POS_X(%a4),%d0-%d1
	bsr	to_pixels
	moveq	#WRECK_COLOUR,%d3
	moveq	#0,%d6
	lea	WRECK_SPRITES,%a0
	FLAT_REQUEST FLAT_LIST_B, FLAT_LIST_B_END, DRAW_AT_032542
done:	rts

| d0, d1 (24.8, x from the camera) := whole pixels.
to_pixels:
	sub.l	CAMERA_X,%d0
	asr.l	#8,%d0
	asr.l	#8,%d1
	rts

	FLAT_REQUEST_ROUTINE
