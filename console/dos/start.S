/* SPDX-License-Identifier: ISC */
/* Where a .COM program starts, at 0100h: DOS has loaded the file there and
 * set every segment register to its one segment, the stack at its top.
 * What the file does not hold, the zeroed data, is zeroed here; then main
 * runs, and its result is the exit status (function 4Ch). */
	.code16gcc
	.section .text.start, "ax"
	.globl _start
_start:
	/* The code uses 32-bit registers: the stack's high half must be 0. */
	movzwl	%sp, %esp
	cld
	movl	$__bss_start, %edi
	movl	$__bss_end, %ecx
	subl	%edi, %ecx
	xorl	%eax, %eax
	rep stosb
	calll	main
	movb	$0x4c, %ah
	int	$0x21

	/* No stack is executable or not in real mode: said, for the linker. */
	.section .note.GNU-stack, "", @progbits
