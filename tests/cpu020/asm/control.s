| System and flow instructions of the 68020.
	.text
| MOVEC: D0 into the control register, read back into D1.
movec_vbr:	movec	%d0,%vbr
	movec	%vbr,%d1
	jmp	done
movec_sfc:	movec	%d0,%sfc
	movec	%sfc,%d1
	jmp	done
movec_dfc:	movec	%d0,%dfc
	movec	%dfc,%d1
	jmp	done
movec_cacr:	movec	%d0,%cacr
	movec	%cacr,%d1
	jmp	done
movec_caar:	movec	%d0,%caar
	movec	%caar,%d1
	jmp	done
| The user stack pointer written is the one user mode then runs on.
movec_usp:	movec	%a0,%usp
	movec	%usp,%d1
	andi.w	#0xDFFF,%sr
	move.l	%sp,%d2
	jmp	done
| ISP is active while M is clear, MSP once M is set; MOVEC reads the
| active one as it stands.
movec_stacks:	movec	%d0,%msp
	movec	%d1,%isp
	move.l	%sp,%d2
	ori.w	#0x1000,%sr
	move.l	%sp,%d3
	subq.l	#4,%sp
	movec	%isp,%d4
	movec	%msp,%d5
	jmp	done
| Illegal: control register 0x003 is not a 68020 register.
movec_bad_reg:	.word	0x4E7A, 0x1003
| Privileged: run in user mode.
movec_user:	movec	%vbr,%d0
	jmp	done

| MOVES through SFC/DFC (set to D7 first).
moves_read_l:	movec	%d7,%sfc
	moves.l	(%a0),%d1
	jmp	done
moves_read_w_an:	movec	%d7,%sfc
	moves.w	(%a0)+,%a1
	jmp	done
moves_write_b:	movec	%d7,%dfc
	moves.b	%d1,-(%a0)
	jmp	done
| The register is stored as it was before the postincrement.
moves_write_same_an:	movec	%d7,%dfc
	moves.l	%a0,(%a0)+
	jmp	done
moves_user:	moves.l	(%a0),%d1
	jmp	done
| Illegal: MOVES on a data register operand.
moves_bad_dn:	.word	0x0E80, 0x1000

| TRAPcc: taken when the condition holds, after the operand words.
trap_t:	trapt
	jmp	done
trap_f:	trapf
	jmp	done
trap_eq_w:	trapeq.w	#0x1234
	jmp	done
trap_lt_l:	traplt.l	#0x12345678
	jmp	done

bkpt:	bkpt	#3
	jmp	done

| LINK.L with A6; RTD returning to done.
link_long:	link.l	%a6,#-0x12340
	jmp	done
rtd:	rtd	#8

| CALLM #8 through the descriptor at (A0); the module reports its data
| area pointer (D5) in D6 and its frame address in D7, sets the flags and
| returns with RTM.
callm:	callm	#8,(%a0)
	jmp	done
module_entry:	.word	0x5000		| D5 holds the module data area
	move.l	%d5,%d6
	move.l	%sp,%d7
	moveq	#0,%d0
	rtm	%d5

| F-line opcodes: no coprocessor answers.
fline:	.word	0xF200, 0x0000
	jmp	done
fline_any:	.word	0xFFFF
	jmp	done

| RTE of a frame the test builds at the stack pointer.
rte:	rte
