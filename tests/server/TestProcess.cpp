/*
 * Runs a program as a child process and gathers its stdout and stderr through one pipe. The
 * waiting methods alternate between reading that pipe and asking IsRunning, which also reaps the
 * child and records its exit code. Stop ends the child and closes the pipe but keeps the output,
 * so a test can still print it after a failure. RoomsServer builds on this to start the service on
 * a port that was just found free.
 */
#include "server/TestProcess.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace wr::test {

bool TestProcess::Start(const std::vector<std::string>& argv) {
  output_.clear();
  exitCode_ = -1;
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] has to be a path. It returns only on failure; _exit
    // then leaves without running the exit handlers copied from the parent.
    execv(args[0], args.data());
    _exit(127);
  }
  // While the parent held a write end too, the pipe would not report its end after the child
  // exits.
  close(fds[1]);
  outFd_ = fds[0];
  // ReadAvailable reads until nothing is left; on a blocking pipe its last read would hang.
  fcntl(outFd_, F_SETFL, O_NONBLOCK);
  return true;
}

void TestProcess::ReadAvailable(int waitMs) {
  if (outFd_ < 0) return;
  pollfd p{outFd_, POLLIN, 0};
  if (poll(&p, 1, waitMs) <= 0) return;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(outFd_, buffer, sizeof(buffer))) > 0)
    output_.append(buffer, static_cast<std::size_t>(got));
}

void TestProcess::DrainOutput() {
  constexpr std::size_t kKeptBytes = 64 * 1024;
  ReadAvailable(0);
  // Drops the oldest bytes: of 70,000 held, the first 4,464 go and 65,536 stay.
  if (output_.size() > kKeptBytes) output_.erase(0, output_.size() - kKeptBytes);
}

bool TestProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    ReadAvailable(20);
    // Searches all the kept output, so a text split over two reads is still found.
    if (output_.find(text) != std::string::npos) return true;
    if (!IsRunning()) return false;
  }
  return false;
}

bool TestProcess::WaitForExit(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    ReadAvailable(20);
    if (!IsRunning()) {
      // Picks up what the child wrote between the last read and its exit.
      ReadAvailable(0);
      return true;
    }
  }
  return false;
}

bool TestProcess::IsRunning() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    // A reaped pid may be given to another process, so it is forgotten at once and Stop can't
    // signal a stranger.
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  return true;
}

void TestProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Allows about a second (100 waits of 10 ms) for a clean exit before SIGKILL.
    for (int i = 0; i < 100 && IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  if (outFd_ >= 0) close(outFd_);
  outFd_ = -1;
}

long TestProcess::ResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

std::uint16_t FreeLoopbackPort(PortKind kind) {
  int fd = socket(AF_INET, kind == PortKind::Udp ? SOCK_DGRAM : SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 in the bind, which lets the system choose a free one; getsockname then tells
  // which.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  std::uint16_t port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

// A port found free can be taken by another test before the service binds it; then the service
// exits at once and another port is tried.
bool RoomsServer::Start(const std::vector<std::string>& extra) {
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    port = FreeLoopbackPort(PortKind::Udp);
    std::vector<std::string> argv = {WR_ROOMS_EXE, "--port", std::to_string(port)};
    argv.insert(argv.end(), extra.begin(), extra.end());
    if (process.Start(argv) && process.WaitForOutput("listening", std::chrono::seconds(3))) return true;
    process.Stop();
  }
  return false;
}

}  // namespace wr::test
