| The boss's body, the end of every body state: the shots and ships
| against its three boxes while it is on the players' plane and alive, the
| lasers locked on it (never below 1979 hit points), the target player,
| the frame count, the two halves of its sprite (and the blink sprites
| while the beam is on), the lock-on, then every present part's routine in
| the fixed order: limbs, the two side parts always, beam and wing pieces.
|
| Every call leaves a return address of the body's own, where a branch goes
| on with the code after them; a part routine runs with the registers as
| the body leaves them.
#include "boss.h"
#include "hitbox.h"

#define BODY 0x0445EA

#define OWN_BOX_TEST 0x025632     /* shots and ships against the own box */
#define BOX_TEST_THEN_SHIPS 0x02567A /* goes on to the ship test */
#define LOCK_DAMAGE 0x0307F8
#define NEARER_PLAYER 0x03A8EA
#define DEPTH_SPRITE 0x029BD8
#define BLINK_SPRITE 0x02D904
#define PLANE_SPRITE 0x02DB44
#define LOCK_TEST 0x03058A
#define LOCK_AIM 0x030738

#define HALF_LEFT 0x0C13B6
#define HALF_RIGHT 0x0C13C2
#define BLINK_LEFT 0x0C13CE
#define BLINK_RIGHT 0x0C13D4

#define LASER_FLOOR 1979
#define FLASH_COLOUR 2
#define PLANE_COLOUR 42
#define DEPTH_COLOUR 48
#define LOCK_COLUMN 6

| The slots: status word, routine long (limbs at +4, the rest at their
| own offsets).
#define LEFT_SIDE 144
#define RIGHT_SIDE 192
#define LIMB_ROUTINE 4

| A call whose return comes back to \back in this range.
.macro	CALL target, back
	pea	\back
	jmp	\target
.endm

| At \back, the branch on to \to.
.macro	LANDING back, to
	.org	\back - BODY
	bra.w	\to
.endm

| d5.w := the frame word: 1 while the body's hit points are negative.
| The upper words of d3 and d5 stay as they are: the parts get them.
.macro	FRAME_WORD
	clr.w	%d5
	tst.w	BOSS_HIT_POINTS(%a4)
	bpl.s	.Lalive\@
	move.w	#1,%d5
.Lalive\@:
.endm

| The flash starts on a hit unless it runs already.
.macro	FLASH_ON
	tst.w	OBJ_HIT_FLASH(%a4)
	bpl.s	.Lrunning\@
	move.w	#1,OBJ_HIT_FLASH(%a4)
.Lrunning\@:
.endm


| The box \left..\right of x, y - 18432 .. y - 8192: its shots, then
| (through BOX_TEST_THEN_SHIPS) its ship contact, back at \back.
.macro	SIDE_BOX left, right, back
	move.l	OBJ_POS_X(%a4),%d2
	move.l	%d2,%d3
	addi.l	#\left,%d2
	addi.l	#\right,%d3
	move.l	OBJ_POS_Y(%a4),%d4
	move.l	%d4,%d5
	subi.l	#18432,%d4
	subi.l	#8192,%d5
	pea	\back
	CALL	SHOT_LOOP, BOX_TEST_THEN_SHIPS
.endm

| The part whose status word is \status, when it is not 0: its routine
| long at \routine entered with every register as it is, back at \back.
.macro	PART status, routine, back, next
	tst.w	\status(%a4)
	beq.s	\next
	RUN	\routine, \back
.endm

.macro	RUN routine, back
	pea	\back
	move.l	\routine(%a4),-(%sp)
	rts
.endm

	jmp	body
	LANDING	0x044600, own_box_done
	LANDING	0x044646, left_box_done
	LANDING	0x04468C, right_box_done
	LANDING	0x0446AE, lasers_done
	LANDING	0x0446EA, target_done
	LANDING	0x04472C, depth_left_done
	LANDING	0x044748, drawn
	LANDING	0x04476C, blink_left_done
	LANDING	0x04477E, halves
	LANDING	0x04479A, plane_left_done
	LANDING	0x0447B6, drawn
	LANDING	0x0447D2, parts
	LANDING	0x0447E2, parts
	LANDING	0x0447EE, limb_1
	LANDING	0x0447FA, limb_2
	LANDING	0x044806, limb_3
	LANDING	0x044812, limb_4
	LANDING	0x04481E, limb_5
	LANDING	0x04482A, sides
	LANDING	0x044830, right_side
	LANDING	0x044836, beam
	LANDING	0x044844, wing_0
	LANDING	0x044852, wing_1
	LANDING	0x044860, wing_2
	LANDING	0x04486E, wing_3
	LANDING	0x04487C, done

body:	tst.l	OBJ_POS_Z(%a4)
	bne	lasers
	tst.w	BOSS_HIT_POINTS(%a4)
	bmi	lasers
	CALL	OWN_BOX_TEST, 0x044600
own_box_done:
	bsr.w	damage
	SIDE_BOX -6144, -2048, 0x044646
left_box_done:
	bsr.w	damage
	SIDE_BOX 2048, 6144, 0x04468C
right_box_done:
	bsr.w	damage

| Laser strikes: a quarter of the damage on the plane, all of it below.
lasers:	lea	OBJ_LOCKS(%a4),%a0
	CALL	LOCK_DAMAGE, 0x0446AE
lasers_done:
	tst.w	%d1
	beq.s	target
	tst.b	BOSS_HARMLESS(%a4)
	bne.s	1f
	move.w	%d1,%d0
	andi.w	#DAMAGE_AMOUNT,%d0
	tst.l	OBJ_POS_Z(%a4)
	bne.s	2f
	lsr.w	#2,%d0
2:	sub.w	%d0,BOSS_HIT_POINTS(%a4)
	cmpi.w	#LASER_FLOOR,BOSS_HIT_POINTS(%a4)
	bge.s	1f
	move.w	#LASER_FLOOR,BOSS_HIT_POINTS(%a4)
1:	FLASH_ON

target:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	CALL	NEARER_PLAYER, 0x0446EA
target_done:
	move.l	%a1,BOSS_TARGET(%a4)
	addq.w	#1,BOSS_FRAMES(%a4)

| The colour, then the flash frame, which wins while the flash runs.
	move.w	#PLANE_COLOUR,%d3
	tst.l	OBJ_POS_Z(%a4)
	beq.s	1f
	move.w	#DEPTH_COLOUR,%d3
1:	tst.w	OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	subq.w	#1,OBJ_HIT_FLASH(%a4)
	bmi.s	2f
	move.w	#FLASH_COLOUR,%d3
2:	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	tst.l	OBJ_POS_Z(%a4)
	beq.s	plane

| Below the plane both halves in depth, each at the body's z.
	FRAME_WORD
	move.l	OBJ_POS_Z(%a4),%d2
	lea	HALF_LEFT,%a0
	CALL	DEPTH_SPRITE, 0x04472C
depth_left_done:
	FRAME_WORD
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	move.l	OBJ_POS_Z(%a4),%d2
	lea	HALF_RIGHT,%a0
	CALL	DEPTH_SPRITE, 0x044748

| On the plane the blink sprites first, with d5 as it comes, then the
| halves with the frame word.
plane:	tst.b	BOSS_BEAM(%a4)
	beq.s	halves
	btst	#1,BOSS_BLINK(%a4)
	beq.s	halves
	lea	BLINK_LEFT,%a0
	CALL	BLINK_SPRITE, 0x04476C
blink_left_done:
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	lea	BLINK_RIGHT,%a0
	CALL	BLINK_SPRITE, 0x04477E
halves:	FRAME_WORD
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	lea	HALF_LEFT,%a0
	CALL	PLANE_SPRITE, 0x04479A
plane_left_done:
	move.l	OBJ_POS_X(%a4),%d0
	move.l	OBJ_POS_Y(%a4),%d1
	lea	HALF_RIGHT,%a0
	CALL	PLANE_SPRITE, 0x0447B6

drawn:	move.w	%d0,OBJ_SCREEN_X(%a4)
	move.w	%d1,OBJ_SCREEN_Y(%a4)
	move.w	%d4,BOSS_ZOOM(%a4)

| The lock-on: a new lock only below the plane; on it the locked lasers
| only follow the body.
	tst.w	BOSS_HIT_POINTS(%a4)
	bmi.s	parts
	tst.l	OBJ_POS_Z(%a4)
	beq.s	1f
	move.w	#LOCK_COLUMN,%d2
	move.b	BOSS_ZOOM + 1(%a4),%d4
	CALL	LOCK_TEST, 0x0447E2
1:	CALL	LOCK_AIM, 0x0447D2

| The parts: left gun, right gun, left shoulder, right shoulder, left arm,
| right arm; the side parts whatever their status; the beam and the four
| wing pieces, whose routines lie at their own offsets.
parts:	PART	240, 240 + LIMB_ROUTINE, 0x0447EE, limb_1
limb_1:	PART	312, 312 + LIMB_ROUTINE, 0x0447FA, limb_2
limb_2:	PART	384, 384 + LIMB_ROUTINE, 0x044806, limb_3
limb_3:	PART	432, 432 + LIMB_ROUTINE, 0x044812, limb_4
limb_4:	PART	480, 480 + LIMB_ROUTINE, 0x04481E, limb_5
limb_5:	PART	528, 528 + LIMB_ROUTINE, 0x04482A, sides
sides:	RUN	LEFT_SIDE + LIMB_ROUTINE, 0x044830
right_side:
	RUN	RIGHT_SIDE + LIMB_ROUTINE, 0x044836
beam:	PART	704, 712, 0x044844, wing_0
wing_0:	PART	576, 584, 0x044852, wing_1
wing_1:	PART	608, 616, 0x044860, wing_2
wing_2:	PART	640, 648, 0x04486E, wing_3
wing_3:	PART	672, 680, 0x04487C, done
done:	rts

| The damage word d1.w taken off the hit points (d0.w := the amount). A
| body the shots destroy goes on in code of its own: no case comes here
| with so much damage.
damage:	tst.w	%d1
	beq.s	1f
	move.w	%d1,%d0
	andi.w	#DAMAGE_AMOUNT,%d0
	sub.w	%d0,BOSS_HIT_POINTS(%a4)
	FLASH_ON
1:	rts
