// The modal message box, built as an ordinary toolkit window laid out in pixels.
#include "platform/toolkit/MessageBox.h"

#include <algorithm>
#include <memory>

#include "platform/toolkit/InformationIcon.h"
#include "platform/toolkit/MessageBoxState.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/TextWrap.h"
#include "platform/toolkit/ToolkitState.h"
#include "platform/services/Translate.h"
#include "platform/toolkit/WindowImpl.h"

namespace tilebloom::platform {
namespace {

constexpr int kMargin = 11;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 400;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

std::vector<MessageBoxState*>& OpenBoxes() {
  static std::vector<MessageBoxState*> boxes;
  return boxes;
}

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
  explicit OpenBoxGuard(MessageBoxState* state) { OpenBoxes().push_back(state); }
  ~OpenBoxGuard() { OpenBoxes().pop_back(); }
  OpenBoxGuard(const OpenBoxGuard&) = delete;
  OpenBoxGuard& operator=(const OpenBoxGuard&) = delete;
};

}  // namespace

MessageBoxState* MessageBoxState::Current() { return OpenBoxes().empty() ? nullptr : OpenBoxes().back(); }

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
  } else if (PictureSource* source = CurrentPictureSource()) {
    icon_picture = source->Icon(icon, false);
  }

  WindowDef def;
  def.caption = std::string(caption);
  def.background = {192, 192, 192};
  const int first_button = 1 + 1;  // control 1 is the icon
  Window box(def);
  Window::Impl& impl = WindowAccess::Of(box);
  Font* font = impl.font;
  const TextWrap::Measure measure = [font](std::string_view line) {
    return font != nullptr ? font->TextWidth(line) : static_cast<int>(line.size()) * 6;
  };
  const std::vector<std::string> lines = TextWrap::Lines(text, kMaxTextWidth, measure);
  const int line_height = font != nullptr ? font->Height() : 13;
  int text_width = 0;
  for (const std::string& line : lines) text_width = std::max(text_width, measure(line));
  const int text_height = line_height * static_cast<int>(lines.size());

  const int icon_size = icon_picture ? std::max(icon_picture->height, 32) : 0;
  const int text_x = icon_picture ? kMargin + icon_picture->width + kIconGap : kMargin + 4;
  const int content_height = std::max(text_height, icon_size);
  const int text_y = kMargin + (content_height - text_height) / 2;
  const int button_count = static_cast<int>(choices.size());
  const int buttons_width = button_count * kButtonWidth + (button_count - 1) * kButtonGap;
  const int client_width = std::max(text_x + text_width + kMargin + 4, buttons_width + 2 * kMargin);
  const int buttons_y = kMargin + content_height + kMargin + 4;
  impl.SetClientPixels(client_width, buttons_y + kButtonHeight + kMargin);

  ControlDef image_def;
  image_def.kind = ControlKind::Image;
  ControlState& image = impl.AddControl(1, image_def);
  image.picture = icon_picture;
  if (icon_picture) image.box = {kMargin, kMargin, icon_picture->width, icon_picture->height};

  MessageBoxState state;
  state.window = &box;
  state.caption = std::string(caption);
  state.lines = lines;
  state.default_button = default_button;
  state.has_icon = icon_picture != nullptr;
  int default_number = first_button;
  int x = (client_width - buttons_width) / 2;
  for (int i = 0; i < button_count; ++i) {
    ControlDef button;
    button.kind = ControlKind::PushButton;
    button.text = choices[static_cast<std::size_t>(i)].label;
    button.default_button = choices[static_cast<std::size_t>(i)].answer == default_button;
    ControlState& made = impl.AddControl(first_button + i, button);
    made.box = {x, buttons_y, kButtonWidth, kButtonHeight};
    if (button.default_button) default_number = first_button + i;
    state.buttons.emplace_back(button.text);
    x += kButtonWidth + kButtonGap;
  }
  const int first_line = first_button + button_count;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ControlDef line;
    line.kind = ControlKind::Text;
    line.text = lines[i];
    line.transparent = true;
    ControlState& made = impl.AddControl(first_line + static_cast<int>(i), line);
    // Message text shows "&" as it stands.
    made.label = lines[i];
    made.access_index = -1;
    made.box = {text_x, text_y + line_height * static_cast<int>(i), measure(lines[i]), line_height};
  }

  // Neither Escape nor the window manager ends a box that has no Cancel button.
  impl.close_ignored = true;
  impl.focus = default_number;
  impl.focus_cues = true;

  OpenBoxGuard guard(&state);
  box.Open();
  if (!box.IsOpen()) return default_button;
  box.Redisplay();
  MessageAnswer answer = default_button;
  while (box.IsOpen()) {
    const Event event = box.WaitEvent();
    if (event.number == kAccepted && event.control >= first_button && event.control < first_button + button_count) {
      answer = choices[static_cast<std::size_t>(event.control - first_button)].answer;
      break;
    }
    if (event.number == kCloseDown) break;  // the program is being ended: the default answer stands
    box.AfterEvent();
  }
  impl.Close();
  return answer;
}

}  // namespace tilebloom::platform
