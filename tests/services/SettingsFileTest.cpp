// The settings file: the sector list read at start-up and written back at exit.
#include <climits>

#include "TestFolder.h"
#include "app/SettingsFile.h"

namespace tilebloom::app {

// Google Test finds this printer by argument-dependent lookup in SectorEntry's namespace and uses
// it in failure messages; the bars keep empty fields and edge spaces visible.
void PrintTo(const SectorEntry& e, std::ostream* os) {
  *os << "{" << e.FAMILY << "|" << e.ITEM << "|" << e.TYPE << "}";
}

namespace {

class SettingsFileTest : public test_support::TestFolder {
 protected:
  std::filesystem::path Ini() const { return config_ / "tilebloom.INI"; }
};

TEST_F(SettingsFileTest, FirstRunLeavesOnlyTheCountInTheConfigurationFolder) {
  SettingsFile settings;  // the program's own: the bare name goes to $XDG_CONFIG_HOME
  settings.OpenSettings("tilebloom.INI");
  EXPECT_TRUE(settings.SectorList().empty());
  settings.CloseSettings();
  // With no file present, closing still creates one holding only the section and a zero count.
  EXPECT_EQ(Read(Ini()), "[__Dont_Touch_Me__]\nSectors=0\n");
  EXPECT_TRUE(Names(cwd_).empty());
}

TEST_F(SettingsFileTest, TwoEntriesReadAndWriteBackByteIdentical) {
  // Carriage-return line ends, a comment, other sections, a second "Sectors" key elsewhere and a
  // last line without a line end must all survive, since the test compares every byte.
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
  // The second entry splits at its first two commas only: the item keeps its spaces and the type
  // keeps "Heavy,Steel", which joining writes back exactly as read.
  EXPECT_EQ(settings.SectorList(),
            (std::vector<SectorEntry>{{"Fruit", "Apple", "Red"}, {"Tools", " Hammer ", "Heavy,Steel"}}));
  settings.CloseSettings();
  EXPECT_TRUE(settings.SectorList().empty());
  EXPECT_EQ(Read(Ini()), contents);
}

TEST_F(SettingsFileTest, CountIsTheLeadingWholeNumberAndMissingEntriesReadUnknown) {
  struct CountCase {
    std::string count_line;  // empty: no "Sectors" key
    std::vector<SectorEntry> expected;
    // The count closing writes back, which is the number of entries read.
    std::string written_count;
  };
  const SectorEntry one{"a", "b", "c"};
  const SectorEntry two{"d", "e", "f"};
  const SectorEntry unknown{"---Unknown---", "", ""};
  // A count with no leading number or a negative one reads no entries; "1.9" reads 1 and "2
  // entries" reads 2; a count of 3 reads the absent third key as unknown and writes it back.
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
    EXPECT_NE(text.find("Sectors=" + c.written_count + "\n"), std::string::npos) << text;
    // Entries that were read are written back; entries beyond the count are left alone.
    EXPECT_NE(text.find("Sectors_1=a,b,c\nSectors_2=d,e,f\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sectors_3=---Unknown---,,\n") != std::string::npos, c.expected.size() == 3) << text;
  }
}

TEST_F(SettingsFileTest, HugeCountIsBoundedByTheKeysOfTheSection) {
  // The section has three keys, so the count is cut to 3: two entries read and one unknown, and 3
  // is the count written back.
  Write(Ini(), "[__Dont_Touch_Me__]\nSectors=2000000000\nSectors_1=a,b,c\nSectors_2=d,e,f\n");
  SettingsFile settings(config_);
  settings.OpenSettings("tilebloom.INI");
  EXPECT_EQ(settings.SectorList().size(), 3u);
  settings.CloseSettings();
  EXPECT_EQ(Read(Ini()),
            "[__Dont_Touch_Me__]\nSectors=3\nSectors_1=a,b,c\nSectors_2=d,e,f\nSectors_3=---Unknown---,,\n");
}

TEST_F(SettingsFileTest, UnwritableFolderIsIgnoredSilently) {
  Write(root_ / "plain", "x");
  // The configuration folder would lie beneath a plain file, so it can be neither created nor
  // written.
  test_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", (root_ / "plain/config").string());
  ::testing::internal::CaptureStderr();
  SettingsFile settings;
  settings.OpenSettings("tilebloom.INI");
  settings.CloseSettings();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(settings.SectorList().empty());
  // The plain file in the way stays as it was, and no file turns up in the working folder instead.
  EXPECT_EQ(Read(root_ / "plain"), "x");
  EXPECT_TRUE(Names(cwd_).empty());
}

TEST(SectorEntryTest, SplitsAtTheFirstTwoCommasAndCutsFieldsTo100) {
  const std::string long_field(150, 'x');
  const std::string cut(100, 'x');
  // A third comma stays in the type, an empty value gives three empty fields, and 150-character
  // fields are cut to their first 100.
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

TEST(SectorEntryTest, JoinsWithCommasAndRemovesTrailingSpacesOfTheWhole) {
  EXPECT_EQ(JoinSectorEntry({"a", "b", "c"}), "a,b,c");
  // Only the spaces at the end of the joined text go, so "a " and " b " keep theirs, and an
  // all-space last field leaves just the commas.
  EXPECT_EQ(JoinSectorEntry({"a ", " b ", "c   "}), "a , b ,c");
  EXPECT_EQ(JoinSectorEntry({"a", "", "  "}), "a,,");
  EXPECT_EQ(JoinSectorEntry({"", "", ""}), ",,");
  EXPECT_EQ(JoinSectorEntry(SplitSectorEntry("a,b,c,d")), "a,b,c,d");
}

TEST(LeadingWholeNumberTest, TakesTheLeadingWholeNumber) {
  // Leading spaces and tabs are skipped and a sign counts only right before a digit, so "- 4"
  // gives 0; reading stops at the first non-digit, and a number too big gives LLONG_MAX.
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
