// system.h: what the run-time layer takes from the platform; one backend file per platform.
#pragma once

#include "device.h"

namespace rtl::sys {

// Called once before the program's body runs.
void start();

Device &standard_output();
Device &standard_input();

// Writes one line to standard error, with the platform's own line end; failures are ignored,
// since there is nowhere left to report them.
void report(const char *line);

// The system's own words for one of its error codes.
const char *describe(int error);

// The system's code for a device that failed without giving a code of its own.
extern const int io_error;

}  // namespace rtl::sys
