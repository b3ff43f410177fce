/* Start-up of the kernel images: a vector table whose every exception lands
 * on tv_fault, then tv_main, then a self-loop at tv_halt that a runner
 * recognises by its address. */
	.section .vectors,"a"
	.long	__stack_top
	.long	_start
	.rept	254
	.long	tv_fault
	.endr

	.text
	.globl	_start
_start:
	lea	__bss_start,%a0
	lea	__bss_end,%a1
1:	cmp.l	%a1,%a0
	jcc	2f
	clr.l	(%a0)+
	jra	1b
2:	jsr	tv_main
	.globl	tv_halt
tv_halt:
	jra	tv_halt
	.globl	tv_fault
tv_fault:
	jra	tv_fault
