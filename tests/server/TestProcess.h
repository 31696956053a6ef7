#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace wr::test {

// A real child process for tests: started with its output on a pipe, stopped by its pid.
class TestProcess {
 public:
  TestProcess() = default;
  ~TestProcess() { Stop(); }
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;

  bool Start(const std::vector<std::string>& argv);
  // Reads the child's output until a line holds `text`; false on timeout or exit.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout);
  // Reads what the child has written so far without waiting, so a chatty child never blocks on
  // a full pipe; only the latest 64 KiB are kept.
  void DrainOutput();
  bool IsRunning();
  // Reads the child's output until it exits; false on timeout.
  bool WaitForExit(std::chrono::milliseconds timeout);
  // The exit code of a child that exited by itself (-1 otherwise, or while it runs).
  int exitCode() const { return exitCode_; }
  void Stop();
  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }
  // Resident memory of the child in KiB, 0 when unknown.
  long ResidentKiB() const;

 private:
  void ReadAvailable(int waitMs);

  pid_t pid_ = -1;
  int outFd_ = -1;
  std::string output_;
  int exitCode_ = -1;
};

enum class PortKind { Udp, Tcp };
// A port on 127.0.0.1 that nothing listens on right now.
std::uint16_t FreeLoopbackPort(PortKind kind);

// Starts wobble-rooms on a free loopback port; `extra` options are added.
struct RoomsServer {
  TestProcess process;
  std::uint16_t port = 0;
  bool Start(const std::vector<std::string>& extra = {});
};

}  // namespace wr::test
