#pragma once
#include <string>

namespace wr {

// The application as the operating system sees it: its version, links it opens and quitting.
class Application {
 public:
  // The version text of this build (whole numbers; set by the build as WR_APP_VERSION).
  static const std::string& version();
  static void SetVersionForTests(std::string v);
  // Opens a web or store page; the desktop stand-in logs the link.
  static void OpenURL(const std::string& url);
  // Ends the game after the current frame.
  static void Quit();
};

}  // namespace wr
