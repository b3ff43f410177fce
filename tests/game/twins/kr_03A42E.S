| Allocator of the huge object pool.
#include "pools.inc"

	jmp	huge			| the next routine is at 0x03A4A4

	.section .far,"ax"
huge:	ALLOCATE HUGE_FIRST, HUGE_RECORDS, HUGE_SIZE, HUGE_TOGGLE, HUGE_HANDLERS
