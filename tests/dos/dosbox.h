// SPDX-License-Identifier: ISC
//
// Runs a DOS program in DOSBox, headless, as a batch file runs it there
// (run_program.cpp): standard input from a file of the input bytes, standard
// output into a file, onto the console, or into a file on a floppy disk
// that has no room left; the exit status read back with IF ERRORLEVEL; and,
// if asked, the text screen filled with old text before and read cell by
// cell after (tests/dos/cells.cpp, its path given), 25 rows high or 50, or
// page 1 shown over page 0.
#ifndef DOSBOX_H
#define DOSBOX_H

#include "old_screen.h"

#include <string>
#include <vector>

// Standard output: a file on C:, the console, a file on a floppy disk that
// has no room left, a file on another drive, D:, or a device that is not
// the console, NUL.
enum class dos_output { file, console, full_disk, file_on_d, nul };

struct dos_run {
	std::string input{};
	std::vector<std::string> args{};
	dos_output output = dos_output::file;
	const char *cells = nullptr; // CELLS.COM: fill the screen, and read it after
	bool tall_screen = false;    // ... made 50 rows high first
	bool other_page = false;     // ... page 0, then page 1 shown over it
	// STARTER.COM: starts the program with the handles it inherits set as
	// the modes say (tests/dos/starter.cpp), standard input IN.TXT and
	// standard output OUT.TXT unless they say otherwise.
	const char *starter = nullptr;
	const char *modes = "-";
};

struct screen_cell {
	char c;
	unsigned char colours;
};

struct dos_screen {
	int columns = 0;
	int rows = 0;
	int cursor_column = 0;
	int cursor_row = 0;
	std::vector<screen_cell> cells{}; // row by row
};

struct dos_result {
	std::string out; // standard output, where it went into a file on C: or D:
	int status = -1;
	std::string skipped{};   // why the case cannot be run here, if it cannot
	dos_screen screen{};     // the page shown
	dos_screen first_page{}; // page 0, where another page is shown
	std::string rest{};      // what the program left of IN.TXT, with the starter's T
};

dos_result run_in_dosbox(const char *program, const dos_run &run);

// Commands typed at DOSBox's prompt one after another, as a person types
// them, in a folder of its own that holds the files given (a path under
// it and its bytes): where they mount no drive, it is drive C: and the
// current one.  `folder` in a command stands for the folder.  After them,
// the screen is read cell by cell (CELLS.COM, its path given), and the files
// named are read back.
struct dos_session {
	std::vector<std::pair<std::string, std::string>> files{};
	std::vector<std::string> commands{};
	const char *folder = "";
	const char *cells = nullptr;
	std::vector<std::string> read_back{};
};

struct dos_session_result {
	std::vector<std::string> files{}; // those read back, in their order
	dos_screen screen{};
	std::string skipped{};
};

dos_session_result run_session_in_dosbox(const dos_session &session);

#endif
