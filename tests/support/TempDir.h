#pragma once
// A fresh folder under the system temp dir, removed with its contents at scope exit.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

class TempDir {
 public:
  TempDir() {
    // mkdtemp makes a name no other test running side by side can have.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tidewright-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names in the folder that start with prefix.
  std::vector<std::string> namesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) {
      std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    return out;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tw::test
