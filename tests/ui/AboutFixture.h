// Shared set-up for About window tests: the program's windows with recording services.
#pragma once

#include "ProgramTest.h"

namespace tilebloom::ui {

using tilebloom::testing::RecordingOpener;

class AboutTest : public tilebloom::testing::ProgramTest {};

}  // namespace tilebloom::ui
