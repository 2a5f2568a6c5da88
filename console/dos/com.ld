/* SPDX-License-Identifier: ISC */
/* A .COM file: one segment, the file loaded at offset 0100h and run from
 * its first byte, code, then constants and data; the zeroed data after the
 * file, up to the stack at the top of the segment.  Linked as ELF, so that
 * the sections that nothing uses are dropped (--gc-sections), and then
 * copied out as the flat file that DOS loads. */
ENTRY(_start)
SECTIONS
{
	. = 0x100;
	.text : { KEEP(*(.text.start)) *(.text .text.*) }
	.rodata : { *(.rodata .rodata.*) }
	.data : { *(.data .data.*) }
	__bss_start = .;
	.bss : { *(.bss .bss.*) *(COMMON) }
	__bss_end = .;
	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
