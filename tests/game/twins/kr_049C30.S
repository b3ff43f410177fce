| Type-9 shot spawner: a projectile at the world position d0-d2, parameter
| d4, along the heading d5.b at speed 0x1000, its offset from the origin a0
| (the shooter's world longs) kept; sound 34. a1 := the record, d0 := -1
| (0 when refused or the pool is full).
#include "enemy_shots.inc"
#include "sound.inc"

	jmp	spawn			| the next routine is at 0x049E7C

	.section .far,"ax"
spawn:	WORLD_SPAWN SHOT9_ORIGIN, SHOT9_OFFSET_X, SHOT9_OFFSET_Y, refused
	move.b	%d5,%d0
	move.w	#SHOT9_SPEED,%d1
	SHOT_AIM %a1
	move.w	#SHOT9_SOUND,-(%sp)
	bsr	gate
	addq.l	#2,%sp
	moveq	#-1,%d0
	rts
refused:
	moveq	#0,%d0
	rts

	SHOT_TAKE SHOT9_TYPE
	GATE_ROUTINE
