// fake_system.h: the fake devices behind the run-time layer's standard output and input.
#pragma once

#include "fake_device.h"

extern FakeDevice fake_output;
extern FakeDevice fake_input;

// Standard error: the process's own, unless a test hands over one device as both standard
// output and standard error, as a parent may.
extern rtl::Device *fake_error;
rtl::Device &process_standard_error();
