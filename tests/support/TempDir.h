#pragma once
// A fresh folder under the system temp dir, removed with its contents at scope exit.
#include <filesystem>
#include <random>
#include <string>

namespace tw::test {

class TempDir {
 public:
  TempDir() {
    std::random_device rd;  // test-only: names must not collide between parallel tests
    path_ = std::filesystem::temp_directory_path() / ("tidewright-test-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tw::test
