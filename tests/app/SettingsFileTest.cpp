// The settings file: the sector list read at start-up and written back at exit.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <climits>
#include <cstring>

#include "TestFolder.h"
#include "app/SettingsFile.h"
#include "platform/services/ProfileFile.h"

namespace tilebloom::app {

// Lets gtest print a SectorEntry as {FAMILY|ITEM|TYPE} in failure messages. It lies in
// SectorEntry's namespace so that argument-dependent lookup finds it.
void PrintTo(const SectorEntry& e, std::ostream* os) {
  *os << "{" << e.FAMILY << "|" << e.ITEM << "|" << e.TYPE << "}";
}

namespace {

class SettingsFileTest : public test_support::TestFolder {
 protected:
  std::filesystem::path Ini() const { return config_ / "tilebloom.INI"; }
};

// A first run with no file still writes, on close, a section that holds only a zero count, and
// nothing is put in the working folder.
TEST_F(SettingsFileTest, FirstRunLeavesOnlyTheCountInTheConfigurationFolder) {
  SettingsFile settings;  // the program's own: the bare name goes to $XDG_CONFIG_HOME
  settings.OpenSettings("tilebloom.INI");
  EXPECT_TRUE(settings.SectorList().empty());
  settings.CloseSettings();
  EXPECT_EQ(Read(Ini()), "[__Dont_Touch_Me__]\nSectors=0\n");
  EXPECT_TRUE(Names(cwd_).empty());
}

TEST_F(SettingsFileTest, TwoEntriesReadAndWriteBackByteIdentical) {
  // CRLF endings, other sections, comments, a "Sectors" key in another section and a missing final
  // newline must all come back byte for byte.
  const std::string contents =
      "; settings\r\n"
      "[Window]\r\n"
      "Left=10\r\n"
      "\r\n"
      "[__Dont_Touch_Me__]\r\n"
      "Sectors=2\r\n"
      "Sectors_1=Fruit,Apple,Red\r\n"
      "Sectors_2=Tools, Hammer ,Heavy,Steel\r\n"
      "\r\n"
      "[Other]\r\n"
      "Sectors=99\r\n"
      "; end";
  Write(Ini(), contents);
  SettingsFile settings(config_);
  settings.OpenSettings("tilebloom.INI");
  EXPECT_EQ(settings.SectorList(),
            (std::vector<SectorEntry>{{"Fruit", "Apple", "Red"}, {"Tools", " Hammer ", "Heavy,Steel"}}));
  settings.CloseSettings();
  // Closing also empties the list.
  EXPECT_TRUE(settings.SectorList().empty());
  EXPECT_EQ(Read(Ini()), contents);
}

TEST_F(SettingsFileTest, CountIsTheLeadingWholeNumberAndMissingEntriesReadUnknown) {
  struct CountCase {
    std::string count_line;  // empty: no "Sectors" key
    std::vector<SectorEntry> expected;
    std::string written_count;
  };
  const SectorEntry one{"a", "b", "c"};
  const SectorEntry two{"d", "e", "f"};
  const SectorEntry unknown{"---Unknown---", "", ""};
  // Worked counts: no key, "many" and "-2" give zero entries; "1.9" gives 1; "2 entries" gives 2;
  // "3" with only two entry keys gives a third, unknown entry.
  const std::vector<CountCase> cases = {
      {"", {}, "0"},
      {"Sectors=many", {}, "0"},
      {"Sectors=-2", {}, "0"},
      {"Sectors=1.9", {one}, "1"},
      {"Sectors=2 entries", {one, two}, "2"},
      {"Sectors=3", {one, two, unknown}, "3"},
  };
  for (const CountCase& c : cases) {
    Write(Ini(), "[__Dont_Touch_Me__]\n" + (c.count_line.empty() ? "" : c.count_line + "\n") +
                     "Sectors_1=a,b,c\nSectors_2=d,e,f\n");
    SettingsFile settings(config_);
    settings.OpenSettings("tilebloom.INI");
    EXPECT_EQ(settings.SectorList(), c.expected) << c.count_line;
    settings.CloseSettings();
    const std::string text = Read(Ini());
    // The count is written back as the plain number that was used, so "Sectors=1.9" becomes
    // "Sectors=1".
    EXPECT_NE(text.find("Sectors=" + c.written_count + "\n"), std::string::npos) << text;
    // Entries that were read are written back; entries beyond the count are left alone.
    EXPECT_NE(text.find("Sectors_1=a,b,c\nSectors_2=d,e,f\n"), std::string::npos) << text;
    // The unknown placeholder is written out only in the case that read it, the count of three.
    EXPECT_EQ(text.find("Sectors_3=---Unknown---,,\n") != std::string::npos, c.expected.size() == 3) << text;
  }
}

// The section has three keys (the count and two entries), and the list stops at three: two real
// entries and one unknown one, which is then written back.
TEST_F(SettingsFileTest, HugeCountIsBoundedByTheKeysOfTheSection) {
  Write(Ini(), "[__Dont_Touch_Me__]\nSectors=2000000000\nSectors_1=a,b,c\nSectors_2=d,e,f\n");
  SettingsFile settings(config_);
  settings.OpenSettings("tilebloom.INI");
  EXPECT_EQ(settings.SectorList().size(), 3u);
  settings.CloseSettings();
  EXPECT_EQ(Read(Ini()),
            "[__Dont_Touch_Me__]\nSectors=3\nSectors_1=a,b,c\nSectors_2=d,e,f\nSectors_3=---Unknown---,,\n");
}

// XDG_CONFIG_HOME points below a regular file, so no settings folder can exist there. The run must
// print nothing, leave that file as it was and put nothing in the working folder.
TEST_F(SettingsFileTest, UnwritableFolderIsIgnoredSilently) {
  Write(root_ / "plain", "x");
  test_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", (root_ / "plain/config").string());
  ::testing::internal::CaptureStderr();
  SettingsFile settings;
  settings.OpenSettings("tilebloom.INI");
  settings.CloseSettings();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(settings.SectorList().empty());
  EXPECT_EQ(Read(root_ / "plain"), "x");
  EXPECT_TRUE(Names(cwd_).empty());
}

// What lies at the settings path before a run, and what must lie there after it.
struct PathCase {
  const char* name;
  // Builds what lies at the settings path before the run.
  std::function<void(const std::filesystem::path& ini, const std::filesystem::path& root)> make;
  // The list size expected from the start-up read, which comes back as the child's exit status.
  std::size_t entries_read;
  std::function<void(const std::filesystem::path& ini, const std::filesystem::path& root)> check;
};

// symlink_status reports a link as a link rather than as whatever it points at.
std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
  return std::filesystem::symlink_status(path).type();
}

// Where a symbolic link points; empty when `path` is no link.
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload gives an empty path instead of throwing when `path` is no link.
  return std::filesystem::read_symlink(path, error);
}

// Binding a Unix socket creates a socket file at `path`. Closing the descriptor leaves that file
// in place.
void MakeSocket(const std::filesystem::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address is zeroed and at most size minus one bytes are copied, so the path stays
  // terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  close(fd);
}

// Ends in a comment line after its entry. It is the FIFO's payload and the start of the oversized
// file.
const std::string kOneEntry = "[__Dont_Touch_Me__]\nSectors=1\nSectors_1=a,b,c\n; note\n";
// A run writes this one back as "Sectors=1".
const std::string kRewritten = "[__Dont_Touch_Me__]\nSectors=1 entry\nSectors_1=a,b,c\n";
// What a run with no entries writes. It is expected at the dangling link's target.
const std::string kWritten = "[__Dont_Touch_Me__]\nSectors=0\n";

// A run (start-up read and exit write) with each of these at the settings path returns at once,
// and leaves it as it was unless it is a link to where a file may be created.
TEST_F(SettingsFileTest, AnythingButAWritableRegularFileAtTheSettingsPathIsLeftAsItIs) {
  using std::filesystem::file_type;
  // Padded with ';' to exactly kMaxFileSize + 1 bytes, one byte past the cap.
  const std::string over_cap = kOneEntry + std::string(platform::ProfileFile::kMaxFileSize + 1 - kOneEntry.size(), ';');
  // The length is passed explicitly because these texts hold zero bytes, where a plain literal
  // would stop.
  const std::string utf16("\xFF\xFE[\0_\0]\0\r\0\n\0", 12);
  const std::string utf16_big_endian("\xFE\xFF\0[\0_\0]\0\r\0\n", 12);
  // Shared by reference between the second case's make and check, which open and close it.
  int fifo_reader = -1;
  const std::vector<PathCase> cases = {
      {"FIFO", [](auto& ini, auto&) { ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0); }, 0,
       [](auto& ini, auto&) { EXPECT_EQ(TypeOf(ini), file_type::fifo); }},
      {"FIFO holding a settings text, its writer gone: never read, so never drained",
       [&](auto& ini, auto&) {
         ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0);
         // The read end is opened first: a non-blocking open for writing fails on a FIFO with no
         // reader. The open reader also keeps the written text in the pipe after the writer
         // closes.
         fifo_reader = open(ini.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // keeps the text in the pipe
         const int writer = open(ini.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
         ASSERT_EQ(write(writer, kOneEntry.data(), kOneEntry.size()), static_cast<ssize_t>(kOneEntry.size()));
         close(writer);
       },
       0,
       [&](auto& ini, auto&) {
         EXPECT_EQ(TypeOf(ini), file_type::fifo);
         std::string left(kOneEntry.size() + 1, '\0');
         // Asks for one byte more than expected, so extra data would show. A failed read returns
         // -1, which is clamped to 0 and leaves an empty string.
         left.resize(static_cast<std::size_t>(std::max<ssize_t>(read(fifo_reader, left.data(), left.size()), 0)));
         EXPECT_EQ(left, kOneEntry);
         close(fifo_reader);
       }},
      {"socket", [](auto& ini, auto&) { MakeSocket(ini); }, 0,
       [](auto& ini, auto&) { EXPECT_EQ(TypeOf(ini), file_type::socket); }},
      {"folder", [](auto& ini, auto&) { std::filesystem::create_directories(ini / "inside"); }, 0,
       [](auto& ini, auto&) { EXPECT_TRUE(std::filesystem::is_directory(ini / "inside")); }},
      {"link to a device", [](auto& ini, auto&) { std::filesystem::create_symlink("/dev/zero", ini); }, 0,
       [](auto& ini, auto&) { EXPECT_EQ(LinkTarget(ini), "/dev/zero"); }},
      {"link loop",
       [](auto& ini, auto& root) {
         std::filesystem::create_symlink(root / "b", ini);
         // Each link points at the other, so resolving either one loops.
         std::filesystem::create_symlink(ini, root / "b");
       },
       0,
       [](auto& ini, auto& root) {
         EXPECT_EQ(LinkTarget(ini), root / "b");
         EXPECT_EQ(LinkTarget(root / "b"), ini);
       }},
      {"dangling link into an existing folder: the file is created where it points",
       [](auto& ini, auto& root) {
         std::filesystem::create_directories(root / "dotfiles");
         // The relative target is resolved from the link's folder, which reaches root_/dotfiles
         // because config_ sits directly in root_.
         std::filesystem::create_symlink("../dotfiles/tilebloom.INI", ini);
       },
       0,
       [](auto& ini, auto& root) {
         EXPECT_EQ(LinkTarget(ini), "../dotfiles/tilebloom.INI");
         EXPECT_EQ(Read(root / "dotfiles/tilebloom.INI"), kWritten);
       }},
      {"dangling link into a missing folder: no folder is made",
       [](auto& ini, auto& root) { std::filesystem::create_symlink(root / "gone/tilebloom.INI", ini); }, 0,
       [](auto& ini, auto& root) {
         EXPECT_EQ(LinkTarget(ini), root / "gone/tilebloom.INI");
         EXPECT_FALSE(std::filesystem::exists(root / "gone"));
       }},
      {"read-only file: read, never replaced",
       [](auto& ini, auto&) {
         Write(ini, kRewritten);
         // Mode 0444 takes away write permission: the entry is still read, but the "Sectors=1
         // entry" text must stay unchanged.
         std::filesystem::permissions(ini, std::filesystem::perms(0444));
       },
       1,
       [](auto& ini, auto&) {
         EXPECT_EQ(Read(ini), kRewritten);
         EXPECT_EQ(std::filesystem::status(ini).permissions(), std::filesystem::perms(0444));
       }},
      {"file over the size cap", [&](auto& ini, auto&) { Write(ini, over_cap); }, 0,
       [&](auto& ini, auto&) { EXPECT_TRUE(Read(ini) == over_cap); }},
      {"UTF-16 file", [&](auto& ini, auto&) { Write(ini, utf16); }, 0,
       [&](auto& ini, auto&) { EXPECT_EQ(Read(ini), utf16); }},
      {"UTF-16 big-endian file", [&](auto& ini, auto&) { Write(ini, utf16_big_endian); }, 0,
       [&](auto& ini, auto&) { EXPECT_EQ(Read(ini), utf16_big_endian); }},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh configuration folder and removes what the link cases left
    // outside it.
    std::filesystem::remove_all(config_);
    std::filesystem::remove_all(root_ / "dotfiles");
    std::filesystem::remove(root_ / "b");
    std::filesystem::create_directories(config_);
    c.make(Ini(), root_);
    // The run happens in a child process, so a crash or a fatal signal ends only that case, which
    // is reported below.
    const int status = InChild([this] {
      SettingsFile settings(config_);
      settings.OpenSettings("tilebloom.INI");
      // Capped at 100 so the count fits in an exit status, which keeps only 0 to 255.
      const auto read = static_cast<int>(std::min<std::size_t>(settings.SectorList().size(), 100));
      settings.CloseSettings();
      return read;
    });
    if (!WIFEXITED(status)) {
      ADD_FAILURE() << "the run was ended by signal " << WTERMSIG(status);
      continue;
    }
    EXPECT_EQ(static_cast<std::size_t>(WEXITSTATUS(status)), c.entries_read);
    c.check(Ini(), root_);
    // Nothing else appeared beside it, such as a temporary file.
    EXPECT_EQ(Names(config_), std::vector<std::string>{"tilebloom.INI"});
  }
}

TEST_F(SettingsFileTest, CarriageReturnsInsideValuesSurviveRunAfterRun) {
  // Both line endings are tried. The second run reads the first run's output, so a carriage return
  // turned into a line break would change the entries or the file.
  for (const std::string ending : {"\n", "\r\n"}) {
    std::string contents;
    // With CRLF endings the last line ends in three carriage returns, and only the last one may be
    // taken as part of the line end.
    for (const char* line : {"[__Dont_Touch_Me__]", "Sectors=2", "Sectors_1=x\ry,b\r,c", "Sectors_2=d,e,f\r\r"}) {
      contents.append(line).append(ending);
    }
    Write(Ini(), contents);
    for (int run = 0; run < 2; ++run) {
      SettingsFile settings(config_);
      settings.OpenSettings("tilebloom.INI");
      ASSERT_EQ(settings.SectorList().size(), 2u);
      EXPECT_EQ(settings.SectorList()[0], (SectorEntry{"x\ry", "b\r", "c"}));
      settings.CloseSettings();
      EXPECT_EQ(Read(Ini()), contents) << "run " << run;
    }
  }
}

// Worked cases: missing fields read as empty, the third field keeps any further commas, and each
// field is cut to 100 characters, so 150 x's become 100.
TEST(SectorEntryTest, SplitsAtTheFirstTwoCommasAndCutsFieldsTo100) {
  const std::string long_field(150, 'x');
  const std::string cut(100, 'x');
  const std::vector<std::pair<std::string, SectorEntry>> cases = {
      {"a,b,c", {"a", "b", "c"}},
      {"a", {"a", "", ""}},
      {"a,b", {"a", "b", ""}},
      {"a,b,c,d", {"a", "b", "c,d"}},
      {",,", {"", "", ""}},
      {"", {"", "", ""}},
      {long_field + "," + long_field + "," + long_field, {cut, cut, cut}},
  };
  for (const auto& [value, entry] : cases) EXPECT_EQ(SplitSectorEntry(value), entry) << value;
}

// Trailing spaces are removed only from the end of the joined text: "c   " loses its spaces while
// "a " keeps its space. With {"a","","  "}, "a,,  " becomes "a,,".
TEST(SectorEntryTest, JoinsWithCommasAndRemovesTrailingSpacesOfTheWhole) {
  EXPECT_EQ(JoinSectorEntry({"a", "b", "c"}), "a,b,c");
  EXPECT_EQ(JoinSectorEntry({"a ", " b ", "c   "}), "a , b ,c");
  EXPECT_EQ(JoinSectorEntry({"a", "", "  "}), "a,,");
  EXPECT_EQ(JoinSectorEntry({"", "", ""}), ",,");
  // Splitting and joining again gives back a value with extra commas unchanged.
  EXPECT_EQ(JoinSectorEntry(SplitSectorEntry("a,b,c,d")), "a,b,c,d");
}

TEST(LeadingWholeNumberTest, TakesTheLeadingWholeNumber) {
  // Leading blanks and tabs are skipped, an optional sign must be followed directly by digits, and
  // reading stops at the first non-digit. No digits gives 0, so "- 4" reads 0. Too many digits
  // give LLONG_MAX.
  const std::vector<std::pair<std::string, long long>> cases = {
      {"12", 12},
      {"   7", 7},
      {"\t7", 7},
      {"3.9", 3},
      {"42abc", 42},
      {"x1", 0},
      {"", 0},
      {"-4", -4},
      {"+5", 5},
      {"---Unknown---", 0},
      {"- 4", 0},
      {"0012", 12},
      {"  ", 0},
      {"2000000000", 2000000000},
      {"99999999999999999999999", LLONG_MAX},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingWholeNumber(text), number) << text;
}

}  // namespace
}  // namespace tilebloom::app
