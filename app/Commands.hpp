#pragma once
// The rividudo subcommands. Each is `int cmd_<name>(const Args&)` in its own source app/cmd_<name>.cpp,
// listed once in RIVIDUDO_COMMANDS below (name and usage line); main.cpp dispatches on the list.
// The return value is the exit code: 0 done, 1 failure, 2 bad usage.
#include <string>
#include <vector>

namespace rvd::app {

/// The arguments after the command name.
using Args = std::vector<std::string>;

// One line per subcommand: X(name, "usage").
#define RIVIDUDO_COMMANDS(X)                                                                              \
  X(play, "rividudo [play] [--profile DIR] [--seed N] [--dt S] [--frames N | --seconds S] [--assets DIR]")

#define RIVIDUDO_DECLARE_COMMAND(name, usage) int cmd_##name(const Args& args);
RIVIDUDO_COMMANDS(RIVIDUDO_DECLARE_COMMAND)
#undef RIVIDUDO_DECLARE_COMMAND

/// Prints "usage: <usage>" (after `problem`, when given) to stderr and returns 2.
int usage_error(const char* usage, const std::string& problem);

}  // namespace rvd::app
