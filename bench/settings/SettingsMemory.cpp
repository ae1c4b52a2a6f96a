// Prints the peak memory of one start-up read and exit write of a 1 MiB settings file, per file shape.
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SettingsFile.h"

namespace {

// Fill stops at or below 1,048,576 bytes.
constexpr std::size_t kFileSize = std::size_t{1024} * 1024;

// Repeats `line(k)` for k = 1, 2, ... until the next line would pass the size.
std::string Fill(std::string head, const std::function<std::string(std::size_t)>& line) {
  for (std::size_t k = 1;; ++k) {
    const std::string next = line(k);
    // For the blank-line shape the head is 30 bytes, so 1,048,546 newlines follow and the file
    // comes to exactly 1,048,576.
    if (head.size() + next.size() > kFileSize) break;
    head += next;
  }
  return head;
}

// The peak resident size in KiB of a child that only opens and closes the settings file.
long PeakKib(const std::filesystem::path& folder, bool touch_file) {
  // A fresh child per measurement gives a peak that holds only that child's own run.
  const pid_t child = fork();
  if (child == 0) {
    if (touch_file) {
      tilebloom::app::SettingsFile settings(folder);
      settings.OpenSettings("tilebloom.INI");
      settings.CloseSettings();
    }
    // _exit skips the atexit handlers and unflushed stdio buffers copied from the parent.
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  // wait4 reaps the child and fills its resource use; on Linux ru_maxrss counts KiB.
  wait4(child, &status, 0, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tilebloom-memory-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  const std::string section = "[__Dont_Touch_Me__]\n";
  const std::vector<std::pair<const char*, std::string>> shapes = {
      {"blank lines", Fill(section + "Sectors=0\n", [](std::size_t) { return "\n"; })},
      {"short keys of another section",
       Fill("[Other]\n", [](std::size_t k) { return "k" + std::to_string(k) + "=\n"; })},
      {"entries the count names",
       Fill(section + "Sectors=999999\n",
            [](std::size_t k) { return "Sectors_" + std::to_string(k) + "=Fruit,Apple,Red\n"; })},
      {"distinct keys in the section, count far above them",
       Fill(section + "Sectors=2000000000\n", [](std::size_t k) { return "k" + std::to_string(k) + "=\n"; })},
      {"one-character keys in the section", Fill(section + "Sectors=999999\n", [](std::size_t) { return "k=\n"; })},
      {"short sections", Fill("", [](std::size_t k) { return "[" + std::to_string(k) + "]\n"; })},
  };
  // The same child without the settings file gives the floor that each shape's peak is measured
  // against.
  const long floor = PeakKib(folder, false);
  std::printf("baseline process without the settings file: %ld KiB\n", floor);
  for (const auto& [name, contents] : shapes) {
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // reads the file.
    std::ofstream(folder / "tilebloom.INI", std::ios::binary) << contents;
    const long peak = PeakKib(folder, true);
    std::printf("%-52s %7zu bytes: peak %6ld KiB, %5ld KiB above baseline\n", name, contents.size(), peak,
                peak - floor);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
