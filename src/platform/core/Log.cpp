/*
 * Hands each line first to the newest live capture and then, unless quiet, to stdout or stderr.
 * Captures nest through previous_, so they must be destroyed in reverse order of creation; while
 * an inner one lives, the outer one gets nothing.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace wr {
namespace {
Log::Capture* gCapture = nullptr;
bool gQuiet = false;

void Emit(bool isError, std::string_view prefix, std::string_view line) {
  // Stored before the quiet check and without the prefix, so Contains("warning: ") does not match
  // a warning's own prefix.
  if (gCapture) gCapture->Add({isError, std::string(line)});
  if (gQuiet) return;
  std::FILE* out = isError ? stderr : stdout;
  // A string_view need not end in a zero byte, so each length is passed explicitly.
  std::fprintf(out, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
               static_cast<int>(line.size()), line.data());
  std::fflush(out);
}
}  // namespace

void Log::Info(std::string_view line) { Emit(false, "", line); }
void Log::Warning(std::string_view line) { Emit(false, "warning: ", line); }
void Log::Error(std::string_view line) { Emit(true, "error: ", line); }
void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

Log::Capture::Capture() : previous_(gCapture) { gCapture = this; }
Log::Capture::~Capture() { gCapture = previous_; }

bool Log::Capture::Contains(std::string_view text) const { return Count(text) > 0; }

int Log::Capture::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

int Log::Capture::ErrorCount() const {
  int n = 0;
  for (auto& l : lines_) n += l.isError;
  return n;
}

}  // namespace wr
