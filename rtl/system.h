// system.h: what the run-time layer takes from the platform; one backend file per platform.
#pragma once

#include "device.h"

namespace rtl::sys {

// Called once before the program's body runs.
void start();

Device &standard_output();
Device &standard_input();
Device &standard_error();

// The platform's own line end, which ends each report on standard error.
extern const char report_line_end[];

// The system's own words for one of its error codes.
const char *describe(int error);

// The system's code for a device that failed without giving a code of its own.
extern const int io_error;

}  // namespace rtl::sys
