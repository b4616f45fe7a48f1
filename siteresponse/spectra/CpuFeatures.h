#pragma once
// Processor features the vector kernels choose their code by.

// True when the processor has AVX2 and the system saves its registers. Read
// from the C library's record of the processor, made as the program starts:
// asking the processor itself again costs microseconds an instruction on a
// virtual machine.
bool CpuHasAvx2();
