/*
 * Gives a test its own uniquely named data directory for the lifetime of one object, reloading
 * Prefs after each switch so that cached preferences do not cross between tests.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"

namespace wr::test {

// A fresh, empty data directory for one test, removed afterwards.
class TempDataDir {
 public:
  TempDataDir() {
    std::random_device rd;
    dir_ =
        std::filesystem::temp_directory_path() / ("wr_data_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    Storage::SetDataDir(dir_.string());
    Prefs::Reload();
  }
  ~TempDataDir() {
    Storage::SetDataDir("");
    Prefs::Reload();
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A copy would remove the same directory twice.
  TempDataDir(const TempDataDir&) = delete;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace wr::test
