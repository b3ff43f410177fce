| Box shot spawner: a type-3 projectile at the world position d0-d2,
| parameter d4, its heading d5.b rounded to 16 directions, its offset from
| the origin a0 (the shooter's world longs) kept for the spawn flash; the
| speed by difficulty; sound 31. a1 := the record, d0 := 255 (0 when
| refused or the pool is full), d5.w := the direction.
#include "enemy_shots.inc"
#include "polar.inc"
#include "sound.inc"

	jmp	spawn			| the shot's states follow at 0x049B1E

	.section .far,"ax"
spawn:	WORLD_SPAWN BOX_ORIGIN, BOX_OFFSET_X, BOX_OFFSET_Y, refused
	addq.b	#8,%d5
	andi.w	#0xFF,%d5
	move.w	%d5,%d0
	andi.w	#0xF0,%d0
	lsr.w	#4,%d5
	move.w	%d5,BOX_DIRECTION(%a1)
	move.w	DIFFICULTY,%d1
	move.w	(BOX_SPEEDS,%d1.w*2),%d1
	POLAR
	move.l	%d0,OBJ_VEL_X(%a1)
	move.l	%d1,OBJ_VEL_Y(%a1)
	move.w	#BOX_SOUND,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	move.l	#255,%d0
	rts
refused:
	moveq	#0,%d0
	rts

	SHOT_TAKE BOX_TYPE
	GATE_ROUTINE
