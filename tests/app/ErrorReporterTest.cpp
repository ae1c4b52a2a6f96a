// The error reporter: its procedure-name list per thread and the names in its messages.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/ErrorReporter.h"

namespace tilebloom::app {
namespace {

using Message = ErrorReporter::Message;

// Gathers the entries' names in the order Entries returns them, so a whole list can be checked in
// one expectation.
std::vector<std::string> Names(const ErrorReporter& reporter) {
  std::vector<std::string> names;
  for (const ErrorReporter::Entry& entry : reporter.Entries()) names.push_back(entry.name);
  return names;
}

// The thread is joined before returning, so the push has finished when the caller goes on, and the
// entry carries the id of a thread that no longer runs.
void PushFromAnotherThread(ErrorReporter& reporter, const char* name) {
  std::thread other([&] { reporter.PushProcedureName(name); });
  other.join();
}

TEST(ErrorReporterTest, MessagesNameTheRunningThreadsNewestProcedure) {
  ErrorReporter reporter;
  reporter.SetUp();
  // The trailing blanks are not kept: the messages start with "Main " and the list later holds
  // plain "Main".
  reporter.PushProcedureName("Main    ");
  for (const Message message : {Message::FileNotOpened, Message::RecordNotFound}) {
    const std::string text = reporter.Text(message);
    EXPECT_EQ(text.rfind("Main ", 0), 0u) << text;
    // The procedure placeholder must be replaced by the name, and some message text must follow
    // it.
    EXPECT_EQ(text.find("%Procedure"), std::string::npos) << text;
    EXPECT_GT(text.size(), std::string("Main ").size());
  }
  reporter.PushProcedureName("AboutWindow");
  PushFromAnotherThread(reporter, "Worker");  // newer, but not this thread's
  // Text takes the newest entry of the calling thread, so the newer "Worker" is passed over.
  EXPECT_EQ(reporter.Text(Message::FileNotOpened).rfind("AboutWindow ", 0), 0u);
  reporter.PopProcedureName();
  EXPECT_EQ(reporter.Text(Message::FileNotOpened).rfind("Main ", 0), 0u);
  // The pop removed this thread's "AboutWindow" and left the other thread's newer "Worker" in
  // place.
  EXPECT_EQ(Names(reporter), (std::vector<std::string>{"Main", "Worker"}));

  reporter.TearDown();
  EXPECT_TRUE(reporter.Entries().empty());
  // With no entries left, Text gives an empty string.
  EXPECT_EQ(reporter.Text(Message::FileNotOpened), "");
}

TEST(ErrorReporterTest, PopTakesOnlyTheRunningThreadsNewestEntry) {
  struct Case {
    const char* name;
    std::vector<const char*> mine_before, others_after;  // pushed in this order, others last
    std::vector<std::string> after_pop;
  };
  const std::vector<Case> cases = {
      {"empty list", {}, {}, {}},
      {"only another thread's entry", {}, {"Worker"}, {"Worker"}},
      {"newest of mine behind another's", {"Main", "About  "}, {"Worker"}, {"Main", "Worker"}},
      {"one of mine", {"Main"}, {}, {}},
  };
  for (const Case& c : cases) {
    ErrorReporter reporter;
    reporter.SetUp();
    for (const char* name : c.mine_before) reporter.PushProcedureName(name);
    for (const char* name : c.others_after) PushFromAnotherThread(reporter, name);
    // The last entry's thread is noted before the pop. It is compared only in the cases that
    // pushed from another thread.
    const std::thread::id others_thread = c.others_after.empty() ? std::thread::id{} : reporter.Entries().back().thread;
    reporter.PopProcedureName();
    EXPECT_EQ(Names(reporter), c.after_pop) << c.name;
    if (!c.others_after.empty()) {
      EXPECT_EQ(reporter.Entries().back().thread, others_thread) << c.name;
      EXPECT_NE(others_thread, std::this_thread::get_id()) << c.name;
    }
  }
}

}  // namespace
}  // namespace tilebloom::app
