/*
 * Turns the command line into a run: a parse error exits with 2, help exits with 0, and otherwise
 * RunApp's result is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  wr::ParseResult parsed = wr::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "wobble: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(wr::UsageText(), stdout);
    return 0;
  }
  return wr::RunApp(parsed.options);
}
