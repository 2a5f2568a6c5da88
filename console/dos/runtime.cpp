// SPDX-License-Identifier: ISC
//
// What the programs take from a C library, written for DOS, where there is
// none: copying memory, errno, the words for DOS's error codes, and the
// 64-bit division that a 386 has no instruction for.
// Its own declarations, not the C headers': those are a C library's, and
// promise more of these than is done here.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

int error_number;

// DOS's error codes (AX when the carry flag is set), and the one that this
// platform gives a disk that took fewer bytes than it was given.
struct error_words {
	int code;
	// cppcheck-suppress unusedStructMember ; strerror's answer
	const char *words;
};
constexpr error_words errors[] = {
    {1, "Invalid function"},    {2, "File not found"},
    {3, "Path not found"},      {4, "Too many open files"},
    {5, "Access denied"},       {6, "Invalid handle"},
    {8, "Insufficient memory"}, {12, "Invalid access"},
    {15, "Invalid drive"},      {19, "Disk write-protected"},
    {21, "Drive not ready"},    {29, "Write fault"},
    {30, "Read fault"},         {31, "General failure"},
    {32, "Sharing violation"},  {39, "Disk full"},
};

// The quotient of n by d, and the remainder in rest, one bit at a time.
std::uint64_t divide(std::uint64_t n, std::uint64_t d, std::uint64_t &rest)
{
	std::uint64_t quotient = 0;
	rest = 0;
	for (int bit = 63; bit >= 0; --bit) {
		rest = rest << 1 | (n >> bit & 1);
		if (rest >= d) {
			rest -= d;
			quotient |= std::uint64_t{1} << bit;
		}
	}
	return quotient;
}

std::uint64_t magnitude(std::int64_t n)
{
	const auto bits = static_cast<std::uint64_t>(n);
	return n < 0 ? 0 - bits : bits;
}

} // namespace

extern "C" {

int *__errno_location()
{
	return &error_number;
}

char *strerror(int code)
{
	const auto *e = std::find_if(std::begin(errors), std::end(errors),
	                             [code](const error_words &w) { return w.code == code; });
	return const_cast<char *>(e != std::end(errors) ? e->words : "Unknown error");
}

void *memcpy(void *to, const void *from, std::size_t len)
{
	auto *t = static_cast<unsigned char *>(to);
	const auto *f = static_cast<const unsigned char *>(from);
	while (len-- != 0)
		*t++ = *f++;
	return to;
}

void *memmove(void *to, const void *from, std::size_t len)
{
	auto *t = static_cast<unsigned char *>(to);
	const auto *f = static_cast<const unsigned char *>(from);
	if (t < f)
		return memcpy(to, from, len);
	while (len-- != 0)
		t[len] = f[len];
	return to;
}

void *memset(void *to, int byte, std::size_t len)
{
	auto *t = static_cast<unsigned char *>(to);
	while (len-- != 0)
		*t++ = static_cast<unsigned char>(byte);
	return to;
}

int memcmp(const void *a, const void *b, std::size_t len)
{
	const auto *x = static_cast<const unsigned char *>(a);
	const auto *y = static_cast<const unsigned char *>(b);
	for (; len != 0; --len, ++x, ++y)
		if (*x != *y)
			return *x < *y ? -1 : 1;
	return 0;
}

// The compiler's helpers for 64-bit division: unsigned and signed, the
// quotient truncated toward zero and the remainder with the sign of the
// dividend.
std::uint64_t __udivmoddi4(std::uint64_t n, std::uint64_t d, std::uint64_t *rest)
{
	std::uint64_t r = 0;
	const std::uint64_t q = divide(n, d, r);
	if (rest != nullptr)
		*rest = r;
	return q;
}

std::uint64_t __udivdi3(std::uint64_t n, std::uint64_t d)
{
	std::uint64_t rest = 0;
	return divide(n, d, rest);
}

std::uint64_t __umoddi3(std::uint64_t n, std::uint64_t d)
{
	std::uint64_t rest = 0;
	(void)divide(n, d, rest);
	return rest;
}

std::int64_t __divdi3(std::int64_t n, std::int64_t d)
{
	std::uint64_t rest = 0;
	const std::uint64_t q = divide(magnitude(n), magnitude(d), rest);
	return static_cast<std::int64_t>((n < 0) != (d < 0) ? 0 - q : q);
}

std::int64_t __moddi3(std::int64_t n, std::int64_t d)
{
	std::uint64_t rest = 0;
	(void)divide(magnitude(n), magnitude(d), rest);
	return static_cast<std::int64_t>(n < 0 ? 0 - rest : rest);
}

std::int64_t __divmoddi4(std::int64_t n, std::int64_t d, std::int64_t *rest)
{
	if (rest != nullptr)
		*rest = __moddi3(n, d);
	return __divdi3(n, d);
}

} // extern "C"
