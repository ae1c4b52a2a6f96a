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

using tilebloom::testing::InputScript;

void ScriptEndedWithStepsLeft(InputScript& script) {
  script.Run({[] {}, [] {}});
  script.End();
}

void ScriptReplacedWithStepsLeft(InputScript& script) {
  script.Run({[] {}});
  script.Run({});
  script.End();
}

// The box waits for input; the script's one step gives it none.
void ScriptRunningOutUnderAWaitingBox(ToolkitContext& toolkit, InputScript& script) {
  script.Run({[] {}});
  ShowMessageBox(toolkit, "Line", "Caption", "", MessageButtons::Ok, MessageAnswer::Ok);
  script.End();
}

TEST_F(ToolkitTest, InputScriptWithStepsLeftFailsItsTest) {
  EXPECT_NONFATAL_FAILURE(ScriptEndedWithStepsLeft(script_), "the input script stopped after 0 of 2 steps");
  EXPECT_NONFATAL_FAILURE(ScriptReplacedWithStepsLeft(script_), "the input script stopped after 0 of 1 steps");
}

TEST_F(ToolkitTest, InputScriptRunningOutWhileAWindowWaitsFailsItsTestAndEndsTheWindow) {
  EXPECT_NONFATAL_FAILURE(ScriptRunningOutUnderAWaitingBox(toolkit_, script_),
                          "the script ran out while a window was still waiting");
  EXPECT_FALSE(testing::ToolkitProbe::OpenMessageBox(toolkit_).has_value());
}

}  // namespace
}  // namespace tilebloom::platform
