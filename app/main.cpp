// rividudo: runs the game headless. `rividudo [command] [options]`; without a command (or with an
// option first) it plays from the first scene.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/Commands.hpp"

// The dispatch table: one line per subcommand, X(name, "usage line") followed by a backslash; the
// command is int cmd_<name>(const Args&) in app/cmd_<name>.cpp. The first entry is the default.
#define RIVIDUDO_COMMANDS(X)                                                                               \
  X(play, "rividudo [play] [--profile DIR] [--seed N] [--dt S] [--frames N | --seconds S] [--assets DIR] "   \
          "[--language NAME] [--country CODE] [--screen WxH] [--pref KEY=VALUE]...")                         \
  X(autoplay, "rividudo autoplay [--seed N] [--profile DIR] [--language NAME] [--country CODE]")            \
  X(record, "rividudo record [--profile DIR] [--entry NAME]")                                              \
  X(restore, "rividudo restore [--profile DIR] NAME")                                                      \
  X(tables, "rividudo tables [--assets DIR]")                                                              \
  X(stage, "rividudo stage MODE STAGE WAVE [--assets DIR] [--seed N]")                                     \
  X(scenes, "rividudo scenes")                                                                             \
  X(services, "rividudo services [--profile DIR]")                                                         \
  X(lobby, "rividudo lobby [--profile DIR]")                                                               \
  X(battle, "rividudo battle --mode M --stage S --seed N [--profile DIR] [--pref KEY=VALUE ...] [--frames N] "   \
            "[--log FILE]")                                                                                   \
  X(coupon, "rividudo coupon CODE [--profile DIR]")                                                        \
  /* end of the table */

namespace rvd::app {

#define RIVIDUDO_DECLARE_COMMAND(name, usage) int cmd_##name(const Args& args);
RIVIDUDO_COMMANDS(RIVIDUDO_DECLARE_COMMAND)
#undef RIVIDUDO_DECLARE_COMMAND

int usage_error(const char* usage, const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "rividudo: %s\n", problem.c_str());
  std::fprintf(stderr, "usage: %s\n", usage);
  return 2;
}

namespace {

struct Command {
  std::string_view name;
  const char* usage;
  int (*run)(const Args&);
};

#define RIVIDUDO_COMMAND_ENTRY(name, usage) {#name, usage, &cmd_##name},
constexpr Command kCommands[] = {RIVIDUDO_COMMANDS(RIVIDUDO_COMMAND_ENTRY)};
#undef RIVIDUDO_COMMAND_ENTRY

int print_usage() {
  std::fprintf(stderr, "usage:\n");
  for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.usage);
  return 2;
}

}  // namespace
}  // namespace rvd::app

int main(int argc, char** argv) {
  using namespace rvd::app;
  Args args(argv + 1, argv + argc);
  std::string name(kCommands[0].name);  // a copy: erasing the argument below would leave a view dangling
  if (!args.empty() && !args.front().starts_with("-")) {
    name = args.front();
    args.erase(args.begin());
  }
  if (name == "help" || (!args.empty() && (args.front() == "--help" || args.front() == "-h"))) return print_usage();
  for (const Command& c : kCommands)
    if (c.name == name) return c.run(args);
  std::fprintf(stderr, "rividudo: unknown command '%.*s'\n", static_cast<int>(name.size()), name.data());
  return print_usage();
}
