// Another program adding keys to the settings file while Tilebloom ends loses none of them.
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <string>

#include "TestFolder.h"
#include "app/SettingsFile.h"

namespace tilebloom::app {
namespace {

// How the other program adds a key: it knows nothing of Tilebloom and takes no lock.
enum class Writer {
  Rename,   // reads the file, writes a new one beside it and renames that over it
  Append,   // appends the key's line
  InPlace,  // reads the file and writes it again, one line longer, from its start
};

constexpr int kRuns = 25;
constexpr int kWriterKeys = 80;           // one every 0.5 ms: 40 ms of writing
constexpr long kWriterPeriodNs = 500000;  // 0.5 ms

std::string KeyLine(int k) { return "w" + std::to_string(k) + "=" + std::to_string(k) + "\n"; }

std::string ReadAll(int fd) {
  std::string contents;
  std::array<char, 4096> buffer{};
  ssize_t n = 0;
  while ((n = pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(contents.size()))) > 0) {
    contents.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return contents;
}

bool WriteAll(int fd, const std::string& data, off_t at) {
  return pwrite(fd, data.data(), data.size(), at) == static_cast<ssize_t>(data.size());
}

void AddKey(Writer writer, const std::filesystem::path& path, int k) {
  switch (writer) {
    case Writer::Rename: {
      const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      const std::string contents = in >= 0 ? ReadAll(in) : std::string();
      if (in >= 0) close(in);
      const std::filesystem::path temporary = path.string() + ".writer";
      const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (out < 0) return;
      const bool ok = WriteAll(out, contents + KeyLine(k), 0);
      close(out);
      if (ok) rename(temporary.c_str(), path.c_str());
      return;
    }
    case Writer::Append: {
      const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd < 0) return;
      const std::string line = KeyLine(k);
      if (write(fd, line.data(), line.size()) < 0) return;
      close(fd);
      return;
    }
    case Writer::InPlace: {
      const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
      if (fd < 0) return;
      WriteAll(fd, ReadAll(fd) + KeyLine(k), 0);
      close(fd);
      return;
    }
  }
}

// Forks the other program: it adds keys 1 to kWriterKeys, one every 0.5 ms.
pid_t StartWriter(Writer writer, const std::filesystem::path& path) {
  const pid_t child = fork();
  if (child != 0) return child;
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  for (int k = 1; k <= kWriterKeys; ++k) {
    AddKey(writer, path, k);
    next.tv_nsec += kWriterPeriodNs;
    if (next.tv_nsec >= 1000000000) {
      next.tv_nsec -= 1000000000;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
  }
  _exit(0);
}

class ConcurrentWriterTest : public test_support::TestFolder, public ::testing::WithParamInterface<Writer> {};

TEST_P(ConcurrentWriterTest, NoKeyOfAWriterIsLostWhileTheProgramEnds) {
  const std::filesystem::path ini = config_ / "tilebloom.INI";
  int runs_with_losses = 0;
  int runs_unsaved = 0;
  std::string first_loss;
  for (int run = 0; run < kRuns; ++run) {
    // No bookkeeping section yet, so the exit has something to write.
    Write(ini, "[Other]\nw0=0\n");
    SettingsFile settings;
    settings.OpenSettings("tilebloom.INI");
    const pid_t writer = StartWriter(GetParam(), ini);
    // The program ends while the other one is at work: once its first key is there.
    while (Read(ini).find("\n" + KeyLine(1)) == std::string::npos) {
      const timespec moment{0, kWriterPeriodNs / 10};
      nanosleep(&moment, nullptr);
    }
    settings.CloseSettings();
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));

    const std::string contents = Read(ini);
    if (contents.find("[__Dont_Touch_Me__]\nSectors=0\n") == std::string::npos) ++runs_unsaved;
    std::string lost;
    for (int k = 0; k <= kWriterKeys; ++k) {
      if (contents.find("\n" + KeyLine(k)) == std::string::npos) lost += " w" + std::to_string(k);
    }
    if (!lost.empty()) {
      ++runs_with_losses;
      if (first_loss.empty()) first_loss.append("run ").append(std::to_string(run)).append(" lost").append(lost);
    }
  }
  EXPECT_EQ(runs_with_losses, 0) << "of " << kRuns << " runs; " << first_loss;
  // The program's own keys are written too, once the other program lets it. A writer that
  // renames its copy over the file drops whatever came after its read, ours included, so its
  // runs cannot tell.
  if (GetParam() != Writer::Rename) {
    EXPECT_EQ(runs_unsaved, 0) << "of " << kRuns << " runs";
  }
}

std::string WriterName(const ::testing::TestParamInfo<Writer>& writer) {
  switch (writer.param) {
    case Writer::Rename:
      return "ByRename";
    case Writer::Append:
      return "ByAppend";
    case Writer::InPlace:
      break;
  }
  return "InPlace";
}

INSTANTIATE_TEST_SUITE_P(Writers, ConcurrentWriterTest,
                         ::testing::Values(Writer::Rename, Writer::Append, Writer::InPlace), WriterName);

}  // namespace
}  // namespace tilebloom::app
