// The process's standard input, output and error, as the system hands them
// over: made safe to write at the start, told apart from a terminal.
#pragma once

namespace zembrolt {

// Gives any of descriptors 0-2 that is closed a stream, so no file the
// process opens later takes the place of standard input, output or error
// (where a stray message or the game's printed lines would land in it). On
// Windows a missing output goes to the console the program was started
// from, if any (a windowed program gets none of its own, so its --help
// would print nowhere), else to the null device, as on POSIX systems.
// First thing in main.
void fillStandardDescriptors();

// Standard input and output carry bytes as they are, no line end changed
// (Windows' text mode writes "\n" as "\r\n"). The runner's traces need it.
void binaryStandardStreams();

// Whether FD is a terminal (on Windows: a console).
bool isTerminal(int fd);

}  // namespace zembrolt
