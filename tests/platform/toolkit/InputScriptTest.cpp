// The input script's own guard: a script that stops early, or runs out while a window waits,
// fails its test, and a window left waiting is still ended.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "InputScript.h"
#include "ToolkitFixture.h"
#include "platform/testing/ToolkitProbe.h"
#include "platform/toolkit/MessageBox.h"

namespace tilebloom::platform {
namespace {

using tilebloom::testing::EndScript;
using tilebloom::testing::RunScript;

void ScriptEndedWithStepsLeft() {
  RunScript({[] {}, [] {}});
  EndScript();
}

void ScriptReplacedWithStepsLeft() {
  RunScript({[] {}});
  RunScript({});
  EndScript();
}

// The box waits for input; the script's one step gives it none.
void ScriptRunningOutUnderAWaitingBox() {
  RunScript({[] {}});
  ShowMessageBox("Line", "Caption", "", MessageButtons::Ok, MessageAnswer::Ok);
  EndScript();
}

TEST_F(ToolkitTest, InputScriptWithStepsLeftFailsItsTest) {
  EXPECT_NONFATAL_FAILURE(ScriptEndedWithStepsLeft(), "the input script stopped after 0 of 2 steps");
  EXPECT_NONFATAL_FAILURE(ScriptReplacedWithStepsLeft(), "the input script stopped after 0 of 1 steps");
}

TEST_F(ToolkitTest, InputScriptRunningOutWhileAWindowWaitsFailsItsTestAndEndsTheWindow) {
  EXPECT_NONFATAL_FAILURE(ScriptRunningOutUnderAWaitingBox(), "the script ran out while a window was still waiting");
  EXPECT_FALSE(testing::ToolkitProbe::OpenMessageBox().has_value());
}

}  // namespace
}  // namespace tilebloom::platform
