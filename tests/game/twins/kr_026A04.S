| The laser count, then the power flash while its timer runs: thirteen
| single colours and a block of five faded toward the laser level's
| colours, in the palette bank the timer's low bits pick.
#include "levels.inc"

#define FADE_TOWARD 0x002CCA
#define FADE_STEP 12

	jmp	flash

	.section .far,"ax"
flash:
	LASER_COUNT
	move.w	PL_POWER_FLASH(%a4),%d3
	bmi.s	9f
	subq.w	#1,PL_POWER_FLASH(%a4)
	andi.w	#3,%d3
	moveq	#12,%d0
	lsl.w	%d0,%d3
	move.w	#0x4040,%d4
	move.w	#0x4458,%d5
	lea	0x026AA8,%a2
	tst.w	PL_NUMBER(%a4)
	beq.s	1f
	move.w	#0x46C0,%d4
	move.w	#0x446C,%d5
	lea	0x026AC8,%a2
1:	add.w	%d3,%d4
	add.w	%d3,%d5
	move.w	PL_LASER_LEVEL(%a4),%d0
	lsl.w	#3,%d0
	adda.w	%d0,%a2
	movea.l	(%a2),%a3
	moveq	#12,%d6
2:	move.w	%d4,%d0
	moveq	#0,%d1
	moveq	#FADE_STEP,%d2
	movea.l	%a3,%a0
	jsr	FADE_TOWARD
	addq.l	#2,%a3
	addi.w	#128,%d4
	dbf	%d6,2b
	move.w	%d5,%d0
	moveq	#4,%d1
	moveq	#FADE_STEP,%d2
	movea.l	4(%a2),%a0
	jsr	FADE_TOWARD
9:	rts
