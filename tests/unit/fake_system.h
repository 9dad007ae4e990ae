// fake_system.h: the fake devices behind the run-time layer's standard output and input.
#pragma once

#include "fake_device.h"

extern FakeDevice fake_output;
extern FakeDevice fake_input;
