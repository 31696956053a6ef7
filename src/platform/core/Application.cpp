/*
 * Keeps the application version in one replaceable string, logs URLs it is asked to open, and
 * passes quit requests on to the engine, ignoring them when no engine exists.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#ifndef WR_APP_VERSION
#define WR_APP_VERSION "1"
#endif

namespace wr {
namespace {
std::string& Version() {
  static std::string v = WR_APP_VERSION;
  return v;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersionForTests(std::string v) { Version() = std::move(v); }

void Application::OpenURL(const std::string& url) { Log::Info("OpenURL " + url); }

void Application::Quit() {
  if (Engine::Exists()) Engine::Get().Quit();
}

}  // namespace wr
