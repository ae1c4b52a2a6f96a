// The modal message box, built as an ordinary toolkit window laid out in pixels.
#include "platform/toolkit/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/services/Translate.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/InformationIcon.h"
#include "platform/toolkit/MessageBoxFit.h"
#include "platform/toolkit/MessageBoxState.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/TextWrap.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"

namespace tilebloom::platform {
namespace {

constexpr int kMargin = 11;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 400;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIconControl = 1;
constexpr int kFirstButton = 2;

struct ButtonChoice {
  const char* label;
  MessageAnswer answer;
};

std::vector<ButtonChoice> ChoicesFor(MessageButtons buttons) {
  if (buttons == MessageButtons::YesNo) return {{Tr("&Yes"), MessageAnswer::Yes}, {Tr("&No"), MessageAnswer::No}};
  return {{"OK", MessageAnswer::Ok}};
}

// Keeps the list of open boxes right even when the box's loop is left by an exception.
class OpenBoxGuard {
 public:
  explicit OpenBoxGuard(const MessageBoxState* state) { ToolkitContext::Get().PushMessageBox(state); }
  ~OpenBoxGuard() { ToolkitContext::Get().PopMessageBox(); }
  OpenBoxGuard(const OpenBoxGuard&) = delete;
  OpenBoxGuard& operator=(const OpenBoxGuard&) = delete;
};

}  // namespace

MessageAnswer ShowMessageBox(std::string_view text, std::string_view caption, std::string_view icon,
                             MessageButtons buttons, MessageAnswer default_button) {
  const std::vector<ButtonChoice> choices = ChoicesFor(buttons);
  if (std::none_of(choices.begin(), choices.end(), [&](const ButtonChoice& c) { return c.answer == default_button; })) {
    default_button = choices.front().answer;
  }

  // An empty name asks for the toolkit's own information icon; an unknown name gives none.
  std::shared_ptr<const Image> icon_picture;
  if (icon.empty()) {
    icon_picture = std::shared_ptr<const Image>(&InformationIcon::Picture(), [](const Image*) {});
  } else if (PictureSource* source = ToolkitContext::Get().Pictures()) {
    icon_picture = source->Icon(icon, false);
  }

  // The box is written in the window's own font: the default one of a definition.
  WindowDef def{.caption = std::string(caption), .background = {192, 192, 192}};
  const Font* font = ToolkitContext::Get().FontFor(def.font);
  const TextWrap::Measure measure = [font](std::string_view line) {
    return font != nullptr ? font->TextWidth(line) : static_cast<int>(line.size()) * 6;
  };
  const int line_height = font != nullptr ? font->Height() : 13;
  const int text_x = icon_picture ? kMargin + icon_picture->width + kIconGap : kMargin + 4;
  // A text too long for the screen is cut, so the box and its buttons stay on it.
  const PixelSize room = MessageBoxRoom(ToolkitContext::Get().UsableArea(), ToolkitContext::Get().DeviceScale());
  const int max_text_width =
      room.width > 0 ? std::clamp(room.width - text_x - kMargin - 4, 1, kMaxTextWidth) : kMaxTextWidth;
  std::vector<std::string> lines = TextWrap::Lines(text, max_text_width, measure);
  if (room.height > 0) {
    const int around_text = kMargin + kMargin + 4 + kButtonHeight + kMargin;
    CutToLines(lines, static_cast<std::size_t>(std::max((room.height - around_text) / line_height, 1)), max_text_width,
               measure);
  }
  int text_width = 0;
  for (const std::string& line : lines) text_width = std::max(text_width, measure(line));
  const int text_height = line_height * static_cast<int>(lines.size());

  const int icon_size = icon_picture ? std::max(icon_picture->height, 32) : 0;
  const int content_height = std::max(text_height, icon_size);
  const int text_y = kMargin + (content_height - text_height) / 2;
  const int button_count = static_cast<int>(choices.size());
  const int buttons_width = button_count * kButtonWidth + (button_count - 1) * kButtonGap;
  const int client_width = std::max(text_x + text_width + kMargin + 4, buttons_width + 2 * kMargin);
  const int buttons_y = kMargin + content_height + kMargin + 4;

  // Control 1 is the icon, the buttons follow, then one text per line; message text shows "&"
  // as it stands. Boxes are placed in pixels once the window is built.
  MessageBoxState state{.caption = std::string(caption),
                        .lines = lines,
                        .default_button = default_button,
                        .has_icon = icon_picture != nullptr};
  def.controls.push_back({.kind = ControlKind::Image});
  int default_number = kFirstButton;
  for (int i = 0; i < button_count; ++i) {
    const ButtonChoice& choice = choices[static_cast<std::size_t>(i)];
    def.controls.push_back(
        {.kind = ControlKind::PushButton, .text = choice.label, .default_button = choice.answer == default_button});
    if (choice.answer == default_button) default_number = kFirstButton + i;
    state.buttons.emplace_back(choice.label);
  }
  const int first_line = kFirstButton + button_count;
  for (const std::string& line : lines) {
    def.controls.push_back({.kind = ControlKind::Text, .text = line, .transparent = true, .access_marks = false});
  }

  Window box(def);
  box.SetClientSize(client_width, buttons_y + kButtonHeight + kMargin);
  if (icon_picture) {
    box.SetPictureImage(kIconControl, icon_picture);
    box.SetControlBox(kIconControl, {kMargin, kMargin, icon_picture->width, icon_picture->height});
  }
  int x = (client_width - buttons_width) / 2;
  for (int i = 0; i < button_count; ++i) {
    box.SetControlBox(kFirstButton + i, {x, buttons_y, kButtonWidth, kButtonHeight});
    x += kButtonWidth + kButtonGap;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    box.SetControlBox(first_line + static_cast<int>(i),
                      {text_x, text_y + line_height * static_cast<int>(i), measure(lines[i]), line_height});
  }
  // Neither Escape nor the window manager ends a box that has no Cancel button.
  box.IgnoreCloseRequests();
  box.SetFocus(default_number);
  box.ShowFocusCues();

  state.window = &box;
  OpenBoxGuard guard(&state);
  box.Open();
  if (!box.IsOpen()) {
    // Never a silent answer of its own: the caller sees that the player was not asked.
    std::fprintf(stderr, "tilebloom: a message box (%s) could not be shown: %s\n", state.caption.c_str(),
                 SDL_GetError());
    return MessageAnswer::Failed;
  }
  box.Redisplay();
  MessageAnswer answer = default_button;
  while (box.IsOpen()) {
    const Event event = box.WaitEvent();
    if (event.number == kAccepted && event.control >= kFirstButton && event.control < kFirstButton + button_count) {
      answer = choices[static_cast<std::size_t>(event.control - kFirstButton)].answer;
      break;
    }
    if (event.number == kCloseDown) break;  // the program is being ended: the default answer stands
    box.AfterEvent();
  }
  box.Close();
  return answer;
}

}  // namespace tilebloom::platform
