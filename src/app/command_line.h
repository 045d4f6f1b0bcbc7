#pragma once

#include "app/launch_options.h"

#include <functional>

namespace app {

enum class Program { Game, Driver };

/// The frame of a program's main(): reads the flags, answers --help and --version, and calls `run` for the exit
/// status. Bad flags and exceptions become one line on standard error and a status other than 0.
int runProgram(Program program, int argc, char** argv, const std::function<int(LaunchOptions)>& run);

} // namespace app
