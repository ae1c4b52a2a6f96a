// Read-only views of the toolkit's state for tests.
#include "platform/testing/ToolkitProbe.h"

#include <cstddef>

#include "platform/toolkit/ToolkitContext.h"

namespace tilebloom::platform::testing {

Window* ToolkitProbe::TopWindow(const ToolkitContext& toolkit) { return toolkit.Pump().Top(); }

bool ToolkitProbe::MouseCaptured(const ToolkitContext& toolkit) { return toolkit.MouseCaptured(); }

std::optional<MessageBoxInfo> ToolkitProbe::OpenMessageBox(const ToolkitContext& toolkit) {
  Window* top = TopWindow(toolkit);
  if (top == nullptr) return std::nullopt;
  // A message box is the window ShowMessageBox builds: its icon first, then its buttons, then
  // its lines. No window of the program's own starts that way.
  const WindowInspector inspector = top->Inspect();
  const WindowDef& def = inspector.Definition();
  const std::vector<ControlDef>& controls = def.controls;
  if (!def.caption || controls.size() < 2 || controls[0].kind != ControlKind::Image ||
      controls[1].kind != ControlKind::PushButton) {
    return std::nullopt;
  }
  MessageBoxInfo info;
  info.window = top;
  info.caption = *def.caption;
  std::vector<const ControlDef*> buttons;
  for (const ControlDef& control : controls) {
    if (control.kind == ControlKind::PushButton) {
      buttons.push_back(&control);
      info.buttons.push_back(control.text);
    } else if (control.kind == ControlKind::Text) {
      info.text += (info.lines.empty() ? "" : "|") + control.text;
      info.lines.push_back(control.text);
    }
  }
  // The buttons stand in the order of their answers: OK alone, or Yes then No.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]->default_button) continue;
    info.default_button = buttons.size() == 1 ? MessageAnswer::Ok : (i == 0 ? MessageAnswer::Yes : MessageAnswer::No);
  }
  info.has_icon = inspector.HasPicture(1);
  return info;
}

}  // namespace tilebloom::platform::testing
