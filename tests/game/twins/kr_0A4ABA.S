| Score display: the eight BCD digits of the long at 4(a2), one a frame,
| each after its cursor; leading zeros under 0x4A, the rest under 0x46.

#include "ranking.inc"

#define LEADING 0x4A00
#define SIGNIFICANT 0x4600

	jmp	score

	.section .far,"ax"
score:	move.l	%a0,CURSOR_AT(%a1)
	move.l	%a0,LETTER_AT(%a1)
	move.l	4(%a2),%d6
	move.w	#LEADING,%d1
	moveq	#8 - 1,%d7
.Ldigit:
	rol.l	#4,%d6
	moveq	#0x0F,%d0
	and.b	%d6,%d0
	beq.s	1f
	move.w	#SIGNIFICANT,%d1
1:	CURSOR
	jsr	BLINK
	jsr	FLICKER
	move.w	#1,-(%sp)
	pea	.Lwaited
	jmp	TASK_YIELD
.Lwaited:
	addq.l	#2,%sp
	moveq	#0x0F,%d0
	and.b	%d6,%d0
	addi.b	#'0',%d0
	move.b	%d0,%d1
	movea.l	LETTER_AT(%a1),%a0
	jsr	LARGE_CHAR
	move.l	%a0,LETTER_AT(%a1)
	dbf	%d7,.Ldigit
	rts
