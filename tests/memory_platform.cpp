// SPDX-License-Identifier: ISC
#include "memory_platform.h"

#include "console/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

memory_platform::setup state;
// Never exceeds the input's size, so the subtraction in read_some cannot wrap.
std::size_t served = 0; // bytes of the input handed over so far
std::size_t read_calls = 0;
std::size_t write_calls = 0;
std::string output;
std::string error_output;
std::vector<std::size_t> clear_calls;
std::size_t give_back_calls = 0;
std::size_t bytes_given_back = 0;

// The fault planned for this call, if any: -1 or 0 to return, errno set.
bool misbehave(const std::vector<memory_platform::fault> &faults, std::size_t call, long &result)
{
	// The first fault listed for a call wins; a second one for the same call has no effect.
	for (const memory_platform::fault &f : faults) {
		if (f.call == call) {
			errno = f.error;
			// With error 0 the call returns 0, which a reader takes for the end of input.
			result = f.error == 0 ? 0 : -1;
			return true;
		}
	}
	return false;
}

std::size_t at_most(std::size_t len, std::size_t piece)
{
	return piece == 0 ? len : std::min(len, piece);
}

} // namespace

namespace console::platform {

long read_some(int fd, unsigned char *bytes, std::size_t len)
{
	if (fd != standard_input) {
		errno = EBADF;
		return -1;
	}
	// Counted before the fault is looked up, so a failed read uses up its number, and its entry in
	// pieces: after a fault at call 0, the retry is call 1.
	const std::size_t call = read_calls++;
	long result = 0;
	if (misbehave(state.read_faults, call, result))
		return result;
	const std::size_t piece =
	    call < state.pieces.size() ? state.pieces[call] : state.read_piece;
	// With 10 bytes of input, 8 served, len 64 and piece 5, this gives min(64, 2) = 2. Once all is
	// served it gives 0, the end of input.
	const std::size_t n = at_most(std::min(len, state.input.size() - served), piece);
	std::memcpy(bytes, state.input.data() + served, n);
	served += n;
	return static_cast<long>(n);
}

long write_some(int fd, const char *bytes, std::size_t len)
{
	// Standard error takes everything at once: no fault, piece limit or count applies to it.
	if (fd == standard_error) {
		error_output.append(bytes, len);
		return static_cast<long>(len);
	}
	if (fd != standard_output) {
		errno = EBADF;
		return -1;
	}
	long result = 0;
	if (misbehave(state.write_faults, write_calls++, result))
		return result;
	const std::size_t n = at_most(len, state.write_piece);
	output.append(bytes, n);
	return static_cast<long>(n);
}

void give_back(int fd, unsigned char * /*bytes*/, std::size_t /*used*/, std::size_t unused)
{
	++give_back_calls;
	// The call is counted even when refused here; giving back more than was served would wrap the
	// counter.
	if (fd != standard_input || unused > served)
		return;
	// After 8 bytes served and 2 unused, the next read starts at index 6.
	served -= unused;
	bytes_given_back += unused;
}

// Memory is no console: nothing is blanked, but the moment is noted.
const char *clear_screen(int fd)
{
	if (fd == standard_output)
		clear_calls.push_back(output.size());
	return state.clear_sequence;
}

bool same_terminal(int fd, int other)
{
	const auto shown = [](int d) { return d == standard_output || d == standard_error; };
	return state.one_terminal && shown(fd) && shown(other);
}

} // namespace console::platform

namespace memory_platform {

void open(console::dialogue &con, const setup &s)
{
	// The dialogue is opened last, so that it meets the new setup and cleared counters.
	state = s;
	served = 0;
	read_calls = 0;
	write_calls = 0;
	output.clear();
	error_output.clear();
	clear_calls.clear();
	give_back_calls = 0;
	bytes_given_back = 0;
	console::open_standard(con);
}

std::string_view written()
{
	// The view points into the live buffer: a later write or open may invalidate it.
	return output;
}

std::string_view errors()
{
	return error_output;
}

std::string unread(const console::dialogue &con)
{
	// These bytes are already counted in served, so the two parts do not overlap.
	const std::string at_hand(reinterpret_cast<const char *>(con.next),
	                          static_cast<std::size_t>(con.end - con.next));
	return at_hand + std::string(state.input.substr(served));
}

std::size_t reads()
{
	return read_calls;
}

std::size_t writes()
{
	return write_calls;
}

const std::vector<std::size_t> &clears()
{
	return clear_calls;
}

std::size_t give_backs()
{
	return give_back_calls;
}

std::size_t given_back()
{
	return bytes_given_back;
}

} // namespace memory_platform
