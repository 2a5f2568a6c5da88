// SPDX-License-Identifier: ISC
//
// Files as the tests handle them beside the programs, on the system that
// runs the tests: each platform's folder of tests implements these.
#ifndef FILES_H
#define FILES_H

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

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

// A file or a folder of the test's own, gone with all it holds at the end
// of the test: an absolute path in the system's folder for temporary files,
// so that it stays the same where a test changes folder, and a folder can
// be handed to another program (DOSBox mounts one).  Its name is this
// process's.
class temporary {
      public:
	enum kind { file, folder };
	// A file of the bytes given, or an empty folder.
	explicit temporary(kind made, const std::string &bytes = "") : path_(fresh_name())
	{
		std::error_code ignored;
		if (made == folder)
			std::filesystem::create_directory(path_, ignored);
		else
			(void)write_file(path_, bytes);
	}
	~temporary()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path_, ignored);
	}
	temporary(const temporary &) = delete;
	temporary &operator=(const temporary &) = delete;
	[[nodiscard]] const std::string &path() const
	{
		return path_;
	}

      private:
	static std::string fresh_name()
	{
		static int count = 0;
		return (std::filesystem::temp_directory_path() /
		        ("timecred-test-" + std::to_string(process_id()) + "-" +
		         std::to_string(++count)))
		    .string();
	}
	std::string path_;
};

#endif
