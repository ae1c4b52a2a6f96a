// The profile file service: reading, line-preserving writes, placement and atomic replacement.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

#include "TestFolder.h"
#include "platform/services/ProfileFile.h"

namespace tilebloom::platform {
namespace {

using Write = std::tuple<std::string, std::string, std::string>;  // section, key, value

struct EditCase {
  const char* name;
  std::string before;
  std::vector<Write> writes;
  std::string after;
};

class ProfileFileTest : public test_support::TestFolder {};

TEST_F(ProfileFileTest, WritesChangeOnlyTheirKeysAndKeepEveryOtherByte) {
  const std::vector<EditCase> cases = {
      {"new file", "", {{"S", "k", "v"}}, "[S]\nk=v\n"},
      {"crlf, comments, blank lines, trailing comment without ending",
       "; head\r\n[A]\r\nx=1\r\n\r\n[B]\r\n  y = 2  \r\n; tail",
       {{"a", "X", "9"}, {"B", "z", "3"}, {"C", "w", "4"}},
       "; head\r\n[A]\r\nx=9\r\n\r\n[B]\r\n  y = 2  \r\nz=3\r\n; tail\r\n[C]\r\nw=4\r\n"},
      {"a new key goes after the last key of its section, before blank lines and comments",
       "[A]\n\n[B]\nq=1\n\n# about C\n[C]\n",
       {{"A", "k", "v"}, {"B", "r", "2"}, {"B", "s", "3"}, {"C", "t", "4"}},
       "[A]\nk=v\n\n[B]\nq=1\nr=2\ns=3\n\n# about C\n[C]\nt=4\n"},
      {"last line without ending gets one before an added key", "[A]\nk=1", {{"A", "n", "2"}}, "[A]\nk=1\nn=2\n"},
      {"rewriting a value with itself leaves its line as it was",
       "[A]\nk =  v  \n",
       {{"A", "K", "v"}},
       "[A]\nk =  v  \n"},
      {"the first of two equal sections counts", "[A]\nk=1\n[a]\nk=2\n", {{"A", "k", "3"}}, "[A]\nk=3\n[a]\nk=2\n"},
      {"a value ends at its first line break", "", {{"A", "k", "one\r\n[B]\ntwo"}}, "[A]\nk=one\n"},
      {"a key written twice keeps its last value", "[A]\n", {{"A", "k", "1"}, {"A", "k", "2"}}, "[A]\nk=2\n"},
  };
  for (const EditCase& c : cases) {
    const auto path = config_ / "edit.ini";
    std::filesystem::remove(path);
    if (!c.before.empty()) Write(path, c.before);
    ProfileFile file(path);
    for (const auto& [section, key, value] : c.writes) file.Set(section, key, value);
    EXPECT_TRUE(file.Save()) << c.name;
    EXPECT_EQ(Read(path), c.after) << c.name;
    // Writing key by key gives the very same file.
    std::filesystem::remove(path);
    if (!c.before.empty()) Write(path, c.before);
    for (const auto& [section, key, value] : c.writes) WriteProfileString(section, key, value, "edit.ini");
    EXPECT_EQ(Read(path), c.after) << c.name << " (key by key)";
  }
}

TEST_F(ProfileFileTest, ReadsValuesAsTheClassicServiceDoes) {
  const std::string long_value(1500, 'v');
  Write(config_ / "read.ini",
        "\xEF\xBB\xBF[First]\r\n"
        "  Key  =  spaced value \t\r\n"
        "eq=a=b\r\n"
        ";hidden=1\r\n"
        "#hidden=1\r\n"
        "empty=\r\n"
        "long=" +
            long_value +
            "\r\n"
            "[ Second ]\r\n"
            "key=second\r\n"
            "[first]\r\n"
            "late=ignored, the first section counts\r\n");
  const ProfileFile file(config_ / "read.ini");
  const std::vector<std::tuple<std::string, std::string, std::string>> reads = {
      {"FIRST", "KEY", "spaced value"},
      {"first", "eq", "a=b"},
      {"First", ";hidden", "-"},
      {"First", "#hidden", "-"},
      {"First", "hidden", "-"},
      {"First", "empty", ""},
      {"First", "long", std::string(1023, 'v')},
      {"second", "Key", "second"},
      {"First", "late", "-"},
      {"Third", "key", "-"},
  };
  for (const auto& [section, key, expected] : reads) {
    EXPECT_EQ(file.Get(section, key, "-"), expected) << section << "/" << key;
  }
  EXPECT_EQ(file.KeyCount("FIRST"), 4u);
  EXPECT_EQ(file.Get("First", "missing", std::string(2000, 'd')), std::string(1023, 'd'));

  Write(config_ / "loose.ini", "k=outside\n[A]\n");
  EXPECT_EQ(ReadProfileString("A", "k", "none", "loose.ini"), "none");
  EXPECT_EQ(ReadProfileString("A", "k", "none", "no-such-file.ini"), "none");
}

TEST_F(ProfileFileTest, BareNameLivesInTheConfigurationFolderNeverInTheCurrentOne) {
  struct Place {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::filesystem::path expected;  // empty: no place at all
  };
  const std::vector<Place> places = {
      {(root_ / "x/y/z").string(), home_.string(), root_ / "x/y/z/p.ini"},  // folder created
      {std::nullopt, home_.string(), home_ / ".config/p.ini"},
      {"relative/config", home_.string(), home_ / ".config/p.ini"},
      {"", home_.string(), home_ / ".config/p.ini"},
  };
  for (const Place& place : places) {
    test_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", place.xdg);
    test_support::ScopedEnvironment home("HOME", place.home);
    EXPECT_TRUE(WriteProfileString("S", "k", "v", "p.ini"));
    EXPECT_EQ(Read(place.expected), "[S]\nk=v\n") << place.expected;
    EXPECT_EQ(ReadProfileString("S", "k", "-", "p.ini"), "v");
    std::filesystem::remove(place.expected);
  }
  // A created configuration folder is private.
  EXPECT_EQ(std::filesystem::status(root_ / "x/y/z").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_TRUE(Names(cwd_).empty());
}

TEST_F(ProfileFileTest, UnwritableFolderIsIgnoredSilently) {
  // Root may write anywhere the permission bits forbid; a folder under a regular file is
  // impossible for everyone.
  Write(root_ / "plain", "not a folder");
  test_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", (root_ / "plain/config").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteProfileString("S", "k", "v", "p.ini"));
  EXPECT_EQ(ReadProfileString("S", "k", "-", "p.ini"), "-");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Read(root_ / "plain"), "not a folder");
  EXPECT_TRUE(Names(cwd_).empty());
}

TEST_F(ProfileFileTest, FileSizeLimitFailsTheWriteWithoutKillingTheProgram) {
  const std::string old_contents = "[A]\r\nk=old\r\n; keep me";
  Write(config_ / "p.ini", old_contents);

  // A file size limit fails the write part-way, as a full disk does, and would raise SIGXFSZ,
  // whose default action ends the process.
  const int status = InChild([this] {
    ProfileFile file(config_ / "p.ini");
    file.Set("A", "k", std::string(1000, 'n'));
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 256;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = file.Save();
    // The signal is the caller's own again afterwards.
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    return (saved ? 1 : 0) + (action.sa_handler == SIG_DFL ? 0 : 2);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(config_ / "p.ini"), old_contents);
  EXPECT_EQ(Names(config_), std::vector<std::string>{"p.ini"});
  // Once the disk has room again the file saves.
  EXPECT_TRUE(WriteProfileString("A", "k", std::string(1000, 'n'), "p.ini"));
  EXPECT_EQ(Read(config_ / "p.ini"), "[A]\r\nk=" + std::string(1000, 'n') + "\r\n; keep me");
}

TEST_F(ProfileFileTest, TemporaryFilesOfKilledRunsAreRemovedAtTheNextSave) {
  // Left by runs that were killed while saving: their process ids are gone, or taken by another
  // process (1), or by this very run.
  const std::string gone = std::to_string(GonePid());
  const std::string own = std::to_string(getpid());
  Write(config_ / "p.ini", "[A]\nk=1\n");
  const std::vector<std::string> stale = {".p.ini.tmp-" + gone + "-0", ".p.ini.tmp-" + gone + "-17", ".p.ini.tmp-1-0",
                                          ".p.ini.tmp-" + own + "-0", ".p.ini.tmp-" + own + "-5"};
  // A writer saving right now holds a lock on its file; another file's, and names that only look
  // alike, stay too.
  const std::string saving = ".p.ini.tmp-" + own + "-9";
  const std::vector<std::string> kept = {saving, ".other.ini.tmp-" + gone + "-0", ".p.ini.tmp-x-0", ".p.ini.tmp-1-",
                                         "p.ini.tmp-" + gone + "-0"};
  for (const std::string& name : stale) Write(config_ / name, "[A]\nk=");
  for (const std::string& name : kept) Write(config_ / name, "x");
  const int writer = open((config_ / saving).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(writer, LOCK_EX), 0);
  EXPECT_TRUE(WriteProfileString("A", "k", "2", "p.ini"));
  close(writer);
  std::vector<std::string> expected = kept;
  expected.push_back("p.ini");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(config_), expected);
  EXPECT_EQ(Read(config_ / "p.ini"), "[A]\nk=2\n");
}

TEST_F(ProfileFileTest, SaveWaitsWhileAnotherCopyOfTheProgramSaves) {
  Write(config_ / "p.ini", "[A]\nk=1\n");
  // The other copy, in the middle of its save, holds the lock on the file.
  const int other = open((config_ / "p.ini").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const pid_t saver = fork();
  if (saver == 0) {
    close(other);  // that lock is the other copy's, not this one's
    alarm(5);
    _exit(WriteProfileString("A", "k", "2", "p.ini") ? 0 : 1);
  }
  usleep(300000);
  EXPECT_EQ(waitpid(saver, nullptr, WNOHANG), 0) << "the save did not wait";
  EXPECT_EQ(Read(config_ / "p.ini"), "[A]\nk=1\n");
  // The other copy replaces the file and lets go: the waiting save is made on its result.
  Write(config_ / "new.ini", "[A]\nk=1\nother=1\n");
  std::filesystem::rename(config_ / "new.ini", config_ / "p.ini");
  close(other);
  int status = 0;
  waitpid(saver, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(config_ / "p.ini"), "[A]\nk=2\nother=1\n");
}

TEST_F(ProfileFileTest, ValuesReadBackAsTheyWereSet) {
  // value set, value read back (empty: the same)
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\rb", ""},
      {"\rleading", ""},
      {"a\r\rb", ""},
      {"trailing\r", "trailing"},
      {"  blanks \t", "blanks"},
      {"line\nbreak", "line"},
      {std::string(1022, 'v') + " w", std::string(1022, 'v')},
  };
  for (const std::string ending : {"\n", "\r\n"}) {
    for (const auto& [value, read_back] : cases) {
      const std::string expected = read_back.empty() ? value : read_back;
      Write(config_ / "p.ini", std::string("[A]").append(ending).append("old=1").append(ending).append("; end"));
      ProfileFile file(config_ / "p.ini");
      file.Set("A", "old", value);
      file.Set("A", "new", value);
      file.Set("B", "new", value);
      for (const auto& [section, key] : {std::pair{"A", "old"}, {"A", "new"}, {"B", "new"}}) {
        EXPECT_EQ(file.Get(section, key, "-"), expected) << key;
      }
      ASSERT_TRUE(file.Save());
      const std::string saved = Read(config_ / "p.ini");
      ProfileFile again(config_ / "p.ini");
      for (const auto& [section, key] : {std::pair{"A", "old"}, {"A", "new"}, {"B", "new"}}) {
        EXPECT_EQ(again.Get(section, key, "-"), expected) << key << " in " << saved;
      }
      // A second run that writes the same values leaves the file as it is.
      again.Set("A", "old", value);
      again.Set("A", "new", value);
      again.Set("B", "new", value);
      EXPECT_TRUE(again.Save());
      EXPECT_EQ(Read(config_ / "p.ini"), saved);
    }
  }
}

TEST_F(ProfileFileTest, SaveNeverMakesAFileTooLargeToReadAgain) {
  const std::string head = "[A]\nk=\n;";
  const std::string contents = head + std::string(ProfileFile::kMaxFileSize - head.size() - 1, 'x') + "\n";
  Write(config_ / "p.ini", contents);
  ProfileFile file(config_ / "p.ini");
  file.Set("A", "k", "1");  // the file would hold 1 MiB and one byte
  // Once the file cannot be saved, further writes are dropped.
  file.Set("A", "k", "");
  file.Set("A", "new", "1");
  EXPECT_EQ(file.Get("A", "new", "-"), "-");
  EXPECT_FALSE(file.Save());
  EXPECT_TRUE(Read(config_ / "p.ini") == contents);

  // Up to the cap is fine: a value one byte longer, a comment line one byte shorter.
  const std::string fits = head + std::string(ProfileFile::kMaxFileSize - head.size() - 2, 'x') + "\n";
  Write(config_ / "p.ini", fits);
  EXPECT_TRUE(WriteProfileString("A", "k", "1", "p.ini"));
  EXPECT_EQ(Read(config_ / "p.ini").size(), ProfileFile::kMaxFileSize);
  EXPECT_EQ(ReadProfileString("A", "k", "-", "p.ini"), "1");
}

TEST_F(ProfileFileTest, ReplacementKeepsModeAndLinksAndNeverOverwritesWhatItCannotRead) {
  Write(root_ / "dotfiles/p.ini", "[A]\nk=1\n");
  std::filesystem::permissions(root_ / "dotfiles/p.ini", std::filesystem::perms(0640));
  std::filesystem::create_directories(config_);
  std::filesystem::create_symlink(root_ / "dotfiles/p.ini", config_ / "p.ini");
  EXPECT_TRUE(WriteProfileString("A", "k", "2", "p.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(config_ / "p.ini"));
  EXPECT_EQ(Read(root_ / "dotfiles/p.ini"), "[A]\nk=2\n");
  EXPECT_EQ(std::filesystem::status(root_ / "dotfiles/p.ini").permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(Names(root_ / "dotfiles"), std::vector<std::string>{"p.ini"});

  // A folder where the file should be cannot be read, so it is not replaced.
  std::filesystem::create_directories(config_ / "d.ini/inside");
  EXPECT_FALSE(WriteProfileString("A", "k", "1", "d.ini"));
  EXPECT_TRUE(std::filesystem::exists(config_ / "d.ini/inside"));
}

}  // namespace
}  // namespace tilebloom::platform
