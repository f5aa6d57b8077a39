#pragma once
// What the rividudo subcommands share. Each is `int cmd_<name>(const Args&)` in its own source
// app/cmd_<name>.cpp and one line of the dispatch table in main.cpp. The return value is the exit
// code: 0 done, 1 failure, 2 bad usage.
#include <string>
#include <vector>

namespace rvd::app {

/// The arguments after the command name.
using Args = std::vector<std::string>;

/// Prints "usage: <usage>" (after `problem`, when given) to stderr and returns 2.
int usage_error(const char* usage, const std::string& problem);

}  // namespace rvd::app
