/*
 * Launches the game as a child process and measures it from outside. RunWobble reads the child's
 * output through a pipe, notes the time and peak memory when the wanted text comes, then reaps the
 * child. PrepareReturningPlayer uses the same path for a short headless launch, then edits the
 * files that launch left in the data directory.
 */
#include "WobbleProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

extern char** environ;

namespace wr::bench {

ScratchDir::ScratchDir(const std::string& name) : dir_(std::filesystem::temp_directory_path() / name) {
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

ScratchDir::~ScratchDir() { std::filesystem::remove_all(dir_); }

// The process' peak resident memory so far. Read from the live process: the peak a parent
// gets from wait4 also counts the memory of the process that spawned it.
double PeakMegabytesOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string field; status >> field;) {
    if (field == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
  }
  return 0;
}

WobbleRun RunWobble(const std::vector<std::string>& args, const std::string& line, AtLine atLine) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string> all{WR_WOBBLE_EXE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must stay unchanged until the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end left open, read would never report the end of output after the
  // game exits.
  close(out[1]);
  WobbleRun run;
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  // Reads the output as it comes, so the wanted line is timed when the game writes it.
  std::string pending;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(n));
    // Searching all output so far finds text split between two reads; the negative time lets only
    // the first match count.
    if (!line.empty() && run.secondsToLine < 0 && pending.find(line) != std::string::npos) {
      run.secondsToLine = std::chrono::duration<double>(Clock::now() - start).count();
      // Must come before the kill, while the process still has memory to report.
      run.peakMegabytes = PeakMegabytesOf(pid);
      if (atLine == AtLine::Stop) {
        kill(pid, SIGKILL);
        break;
      }
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // A stopped game dies by signal and has no exit code, so there the line alone decides.
  run.ok = atLine == AtLine::Stop ? run.secondsToLine >= 0 : WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool PrepareReturningPlayer(const std::filesystem::path& dir) {
  // Frames run at a fixed 1/60 s headless: 200 is well past the longest loading bar.
  if (!RunWobble({"--headless", "--data-dir", dir.string(), "--frames", "200"}).ok) return false;
  const std::filesystem::path save = dir / "database.txt";
  std::stringstream text;
  text << std::ifstream(save).rdbuf();
  const std::string finished =
      std::regex_replace(text.str(), std::regex("\"stepPlay\":[0-9]+"), "\"stepPlay\":13");
  // Unchanged text means no save, no such field, or a step already at 13.
  if (finished == text.str()) return false;
  std::ofstream(save) << finished;
  const std::filesystem::path prefsFile = dir / "prefs.json";
  nlohmann::json prefs = nlohmann::json::object();
  // Without exceptions, broken JSON gives a discarded value, which the object check below rejects;
  // a missing file keeps the empty object.
  if (std::ifstream in(prefsFile); in) prefs = nlohmann::json::parse(in, nullptr, false);
  if (!prefs.is_object()) return false;
  prefs["MoveWin"] = 1;
  std::ofstream(prefsFile) << prefs.dump();
  return true;
}

}  // namespace wr::bench
