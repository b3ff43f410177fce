| Spawn command: the position from screen units to 24.8, then on to the
| allocator that the class table gives for the class in d3's high word.
| The last 48 enemy records' allocator and the whole enemy pool's follow
| the table at their own addresses.
#include "pools.inc"

	jmp	spawn			| the class table lies at 0x03A32A

	.org	ALLOC_ENEMY - 0x03A312
	jmp	enemy
	.org	ALLOC_ENEMY_TAIL - 0x03A312
	jmp	enemy_tail

	.section .far,"ax"
spawn:
	ext.l	%d0
	asl.l	#8,%d0
	ext.l	%d1
	asl.l	#8,%d1
	ext.l	%d2
	asl.l	#8,%d2
	swap	%d3
	movea.l	(SPAWN_CLASS_TABLE,%d3.w*4),%a1
	swap	%d3
	jmp	(%a1)

enemy:	ALLOCATE ENEMY_FIRST, ENEMY_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS
enemy_tail:
	ALLOCATE ENEMY_TAIL_FIRST, ENEMY_TAIL_RECORDS, ENEMY_SIZE, ENEMY_TOGGLE, ENEMY_HANDLERS
