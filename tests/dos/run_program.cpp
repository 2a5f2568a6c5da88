// SPDX-License-Identifier: ISC
//
// Runs a DOS program (a .COM file) in DOSBox, headless.  Each run has a
// folder of its own, mounted as drive C:, and a home of its own for DOSBox's
// settings, so that runs side by side share nothing.  Standard error shows
// on DOSBox's screen only.  Where DOSBox is missing, the case is skipped and
// says so.
#include "run_program.h"
#include "crlf.h"
#include "dosbox.h"
#include "error_words.h"
#include "files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string file_name(const std::string &path)
{
	return path.substr(path.rfind('/') + 1);
}

// Asked once, for all the cases of a test program.
bool have_dosbox()
{
	static const bool found = std::system("command -v dosbox >/dev/null 2>&1") == 0;
	return found;
}

// A 160 KB floppy disk that is full but for 12 bytes: its one file, OUT.TXT,
// holds 500 bytes in the last cluster that was free, so that what is added
// to it fills the disk in the middle of a write.
std::string full_floppy()
{
	std::string disk(163840, '\0');
	const auto put = [&disk](std::size_t at, unsigned value) {
		disk[at] = static_cast<char>(value & 0xff);
		disk[at + 1] = static_cast<char>(value >> 8);
	};
	disk[0] = '\xeb';
	disk[1] = '\x3c';
	disk[2] = '\x90';
	disk.replace(3, 8, "TIMECRED");
	put(11, 512); // bytes a sector
	disk[13] = 1; // sectors a cluster
	put(14, 1);   // reserved sectors
	disk[16] = 2; // FATs
	put(17, 64);  // entries of the root folder
	put(19, 320); // sectors
	disk[21] = '\xfe';
	put(22, 1); // sectors a FAT
	put(24, 8); // sectors a track
	put(26, 1); // heads
	disk[510] = '\x55';
	disk[511] = '\xaa';
	for (std::size_t fat = 0; fat < 2; ++fat) {
		const std::size_t at = 512 * (1 + fat);
		disk.replace(at, 512, 512, '\xff');
		disk[at] = '\xfe';
	}
	const std::size_t root = 512 * 3;
	disk.replace(root, 11, "OUT     TXT");
	disk[root + 11] = 0x20; // an archive, as DOS makes files
	put(root + 26, 2);      // its cluster
	put(root + 28, 500);    // its size
	disk.replace(512 * 7, 500, 500, 'x');
	return disk;
}

// The batch file that runs the case, and writes its exit status as IF
// ERRORLEVEL sees it: N holds for N and every status above it.
std::string batch(const std::string &name, const dos_run &run)
{
	std::string line = name;
	for (const std::string &arg : run.args)
		line += " " + arg;
	if (run.starter != nullptr) {
		line = std::string("STARTER.COM ") + run.modes + " " + name;
	} else {
		line += " < IN.TXT";
		if (run.output == dos_output::file)
			line += " > OUT.TXT";
		else if (run.output == dos_output::full_disk)
			line += " >> A:\\OUT.TXT";
		else if (run.output == dos_output::file_on_d)
			line += " > D:\\OUT.TXT";
		else if (run.output == dos_output::nul)
			line += " > NUL";
	}
	std::string text = "@echo off\r\n";
	if (run.cells != nullptr)
		text += run.tall_screen  ? "CELLS.COM TALL\r\n"
		        : run.other_page ? "CELLS.COM PAGE\r\n"
		                         : "CELLS.COM FILL\r\n";
	text += line + "\r\n";
	for (int status = 3; status >= 1; --status)
		text += "if errorlevel " + std::to_string(status) + " goto s" +
		        std::to_string(status) + "\r\n";
	text += "echo 0> ST.TXT\r\ngoto done\r\n";
	for (int status = 1; status <= 3; ++status)
		text += ":s" + std::to_string(status) + "\r\necho " + std::to_string(status) +
		        "> ST.TXT\r\ngoto done\r\n";
	text += ":done\r\n";
	if (run.cells != nullptr)
		text += "CELLS.COM SAVE > SCREEN.BIN\r\n";
	if (run.other_page)
		text += "CELLS.COM ZERO > PAGE0.BIN\r\n";
	return text;
}

// DOSBox, headless, started in the run's folder with its settings there,
// typing the commands given (its -c options) and then exit.
int dosbox(const std::string &dir, const std::string &commands)
{
	// A 386, as the programs claim: an instruction of a later processor
	// fails there (the normal core is the one that holds to the type).
	write_file(dir + "/dosbox.conf", "[cpu]\ncore=normal\ncputype=386\n");
	const std::string command =
	    "cd '" + dir + "' && HOME='" + dir +
	    "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 dosbox -conf dosbox.conf " +
	    commands + " -c exit >dosbox.log 2>&1";
	return std::system(command.c_str());
}

dos_screen screen_of(const std::string &bytes)
{
	dos_screen screen;
	if (bytes.size() < 4)
		return screen;
	const auto byte = [&bytes](std::size_t at) {
		return static_cast<unsigned char>(bytes[at]);
	};
	screen.columns = byte(0);
	screen.rows = byte(1);
	screen.cursor_column = byte(2);
	screen.cursor_row = byte(3);
	for (std::size_t at = 4; at + 1 < bytes.size(); at += 2)
		screen.cells.push_back({bytes[at], byte(at + 1)});
	return screen;
}

} // namespace

dos_result run_in_dosbox(const char *program, const dos_run &run)
{
	if (!have_dosbox())
		return {"", -1, "DOSBox is not installed (apt-get install dosbox)"};
	const temporary folder(temporary::folder);
	const std::string &dir = folder.path();
	if (!std::filesystem::is_directory(dir))
		return {"", -1, "no folder for DOSBox can be made"};
	const std::string name = file_name(program);
	write_file(dir + "/" + name, contents_of(program));
	if (run.cells != nullptr)
		write_file(dir + "/CELLS.COM", contents_of(run.cells));
	if (run.starter != nullptr)
		write_file(dir + "/STARTER.COM", contents_of(run.starter));
	write_file(dir + "/IN.TXT", run.input);
	write_file(dir + "/RUN.BAT", batch(name, run));
	std::string drive;
	if (run.output == dos_output::full_disk) {
		write_file(dir + "/FULL.IMG", full_floppy());
		drive = "-c 'imgmount a " + dir + "/FULL.IMG -t floppy' ";
	} else if (run.output == dos_output::file_on_d) {
		std::filesystem::create_directory(dir + "/D");
		drive = "-c 'mount d " + dir + "/D' ";
	}
	const int ran =
	    dosbox(dir, "-c 'mount c " + dir + "' " + drive + "-c c: -c 'call RUN.BAT'");
	dos_result result{
	    contents_of(dir + (run.output == dos_output::file_on_d ? "/D" : "") + "/OUT.TXT"), -1,
	    ""};
	const std::string status = contents_of(dir + "/ST.TXT");
	if (ran != 0 || status.empty())
		ADD_FAILURE() << "DOSBox did not run " << name << ":\n"
		              << contents_of(dir + "/dosbox.log");
	else
		result.status = std::atoi(status.c_str());
	if (run.cells != nullptr)
		result.screen = screen_of(contents_of(dir + "/SCREEN.BIN"));
	if (run.other_page)
		result.first_page = screen_of(contents_of(dir + "/PAGE0.BIN"));
	result.rest = contents_of(dir + "/REST.TXT");
	return result;
}

dos_session_result run_session_in_dosbox(const dos_session &session)
{
	if (!have_dosbox())
		return {{}, {}, "DOSBox is not installed (apt-get install dosbox)"};
	const temporary folder(temporary::folder);
	const std::string &dir = folder.path();
	if (!std::filesystem::is_directory(dir))
		return {{}, {}, "no folder for DOSBox can be made"};
	for (const auto &[path, bytes] : session.files) {
		std::filesystem::create_directories(
		    std::filesystem::path(dir + "/" + path).parent_path());
		write_file(dir + "/" + path, bytes);
	}
	write_file(dir + "/CELLS.COM", contents_of(session.cells));
	std::string commands;
	bool mounted = false;
	for (std::string command : session.commands) {
		const std::size_t at = command.find(session.folder);
		if (*session.folder != '\0' && at != std::string::npos) {
			command.replace(at, std::strlen(session.folder), dir);
			mounted = true;
		}
		commands += "-c '" + command + "' ";
	}
	if (!mounted)
		commands = "-c 'mount c " + dir + "' -c c: " + commands;
	dos_session_result result;
	if (dosbox(dir, commands + "-c 'C:\\CELLS.COM SAVE > C:\\SCREEN.BIN'") != 0)
		ADD_FAILURE() << "DOSBox did not end:\n" << contents_of(dir + "/dosbox.log");
	result.screen = screen_of(contents_of(dir + "/SCREEN.BIN"));
	for (const std::string &path : session.read_back)
		result.files.push_back(contents_of(dir + "/" + path));
	return result;
}

run_result run_program(const char *program, const run_setup &setup)
{
	const dos_result r = run_in_dosbox(program, {.input = setup.input, .args = setup.args});
	return {r.out, std::nullopt, r.status, r.skipped};
}

// The words for DOS's error codes, as the DOS programs are to say them.
std::string reason(int error)
{
	return dos_error_words(error);
}

// DOS's line ends are CR LF.
std::string as_written(const std::string &text)
{
	return with_crlf(text);
}
