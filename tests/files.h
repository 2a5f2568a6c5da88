// SPDX-License-Identifier: ISC
//
// Files as the tests handle them beside the programs, on the system that
// runs the tests: each platform's folder of tests implements these.
#ifndef FILES_H
#define FILES_H

#include <cstdio>
#include <string>

// Open for reading and writing; -1 where it cannot be.
int open_file(const std::string &path);
long long offset_of(int fd);
// Cuts the file to `size` bytes; false where it cannot.
bool cut(int fd, int size);
void close_file(int fd);
int process_id();

// What is left to read of fd, up to its end.
std::string read_all(int fd);
// The bytes of a file; none where it cannot be read.
std::string contents_of(const std::string &path);

// Makes the file hold exactly the bytes given; false where it cannot.
inline bool write_file(const std::string &path, const std::string &bytes)
{
	std::FILE *f = std::fopen(path.c_str(), "wb");
	if (f == nullptr)
		return false;
	const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
	return std::fclose(f) == 0 && written;
}

// A file of the bytes given, gone at the end of the test.
class file_of {
      public:
	explicit file_of(const std::string &bytes)
	    : path_("file_of-" + std::to_string(process_id()))
	{
		(void)write_file(path_, bytes);
	}
	~file_of()
	{
		(void)std::remove(path_.c_str());
	}
	file_of(const file_of &) = delete;
	file_of &operator=(const file_of &) = delete;
	[[nodiscard]] const std::string &path() const
	{
		return path_;
	}

      private:
	std::string path_;
};

#endif
