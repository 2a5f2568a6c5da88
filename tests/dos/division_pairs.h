// SPDX-License-Identifier: ISC
//
// The pairs of 64-bit numbers, dividend and divisor, that the DOS run-time
// check divides and its test divides again on this machine: over the whole
// range, 2^63 and up among them.  None is the one signed division whose
// quotient does not fit, -2^63 by -1.
#ifndef DIVISION_PAIRS_H
#define DIVISION_PAIRS_H

#include <cstdint>

inline constexpr std::uint64_t division_pairs[][2] = {
    {0, 1},
    {7, 2},
    {0xffffffffffffffff, 1},
    {0xffffffffffffffff, 0xffffffffffffffff},
    {0x8000000000000000, 3},
    {0x8000000000000000, 0x8000000000000000},
    {0x8000000000000001, 0x7fffffffffffffff},
    {0xfedcba9876543210, 0x123456789},
    {0x123456789abcdef0, 0xfffffffffffffffe},
    {0x00000001ffffffff, 0x00000000ffffffff},
    {0xffffffff00000000, 0x0000000100000001},
    {0x7fffffffffffffff, 0xffffffffffffffff},
};

#endif
