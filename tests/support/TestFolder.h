// A fresh temporary folder per test, with the configuration folder and the current folder inside it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tilebloom::test_support {

// Sets (or, given nullopt, unsets) an environment variable for its lifetime.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// root/config is $XDG_CONFIG_HOME, root/home is $HOME and root/cwd the current folder, so a
// test can see where a file went and that none went to the current folder.
class TestFolder : public ::testing::Test {
 protected:
  TestFolder() {
    config_ = root_ / "config";
    home_ = root_ / "home";
    cwd_ = root_ / "cwd";
    std::filesystem::create_directories(home_);
    std::filesystem::create_directories(cwd_);
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(cwd_);
  }
  ~TestFolder() override {
    std::filesystem::current_path(old_cwd_);
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
  }
  // The names of the entries of a folder, sorted.
  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs `body` in a forked child and returns the child's wait status. An alarm ends a child that
  // blocks for 5 seconds, so a hang shows as a failure instead of stopping the suite.
  static int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      alarm(5);
      _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
  // A process id that no process has any more.
  static pid_t GonePid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
  }

  static std::filesystem::path MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tilebloom-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    return pattern;
  }

  std::filesystem::path root_ = MakeRoot();
  std::filesystem::path config_, home_, cwd_, old_cwd_;
  ScopedEnvironment xdg_{"XDG_CONFIG_HOME", (root_ / "config").string()};
  ScopedEnvironment home_variable_{"HOME", (root_ / "home").string()};
};

}  // namespace tilebloom::test_support
