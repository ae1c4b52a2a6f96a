// The modal message box, built as an ordinary toolkit window laid out in pixels.
#include "platform/toolkit/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/services/Translate.h"
#include "platform/toolkit/DisplayPlacement.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/InformationIcon.h"
#include "platform/toolkit/MessageBoxFit.h"
#include "platform/toolkit/PictureSource.h"
#include "platform/toolkit/TextWrap.h"
#include "platform/toolkit/ToolkitContext.h"
#include "platform/toolkit/Window.h"
#include "platform/toolkit/WindowLayout.h"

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

// An empty name asks for the toolkit's own information icon; an unknown name gives none.
std::shared_ptr<const Image> IconPicture(const ToolkitContext& toolkit, std::string_view icon) {
  if (icon.empty()) return {&InformationIcon::Picture(), [](const Image*) {}};
  if (PictureSource* source = toolkit.Pictures()) return source->Icon(icon, false);
  return nullptr;
}

// The room on the display the box opens on: the one that holds the window below it, which may be
// smaller than the primary display.
PixelSize ScreenRoom(const ToolkitContext& toolkit) {
  const Window* below = toolkit.Pump().Top();
  SDL_Window* owner = below != nullptr ? SDL_GetWindowFromID(below->Inspect().SystemId()) : nullptr;
  return RoomOn(DisplayOf(owner), toolkit.Screen().usable);
}

// Where the lines, the icon and the buttons of a box go, in layout pixels.
struct Arrangement {
  std::vector<std::string> lines;
  std::vector<int> line_widths;
  int line_height = 0;
  int text_x = 0;
  int text_y = 0;
  int buttons_width = 0;
  int buttons_y = 0;
  int client_width = 0;
  int client_height = 0;
};

// With `fit_screen`, a text too long for the screen is cut, so the box and its buttons stay on it.
Arrangement Arrange(ToolkitContext& toolkit, std::string_view text, const Image* icon_picture, int button_count,
                    bool fit_screen) {
  // The box is written in the window's own font: the default one of a definition. Lines break
  // where they break at scale 1; at the program's scale the text is drawn from the font at N
  // times the size, which is not exactly N times as wide or high, so each line gets the room of
  // whichever is larger.
  const FontSpec box_font = WindowDef{}.font;
  const int scale = toolkit.Screen().device_scale;
  const Font* font = toolkit.Fonts().Get(box_font);
  const Font* drawn = scale > 1 && font != nullptr ? toolkit.Fonts().Get(box_font, scale) : nullptr;
  const TextWrap::Measure measure = [font](std::string_view line) {
    return font != nullptr ? font->TextWidth(line) : static_cast<int>(line.size()) * 6;
  };
  const TextWrap::Measure drawn_width = [&](std::string_view line) {
    return std::max(measure(line), drawn != nullptr ? LayoutPixels(drawn->TextWidth(line), scale) : 0);
  };
  Arrangement box;
  box.line_height =
      std::max(font != nullptr ? font->Height() : 13, drawn != nullptr ? LayoutPixels(drawn->Height(), scale) : 0);
  box.text_x = icon_picture != nullptr ? kMargin + icon_picture->width + kIconGap : kMargin + 4;
  const PixelSize room = fit_screen ? MessageBoxRoom(ScreenRoom(toolkit), scale) : PixelSize{};
  const int max_text_width =
      room.width > 0 ? std::clamp(room.width - box.text_x - kMargin - 4, 1, kMaxTextWidth) : kMaxTextWidth;
  box.lines = TextWrap::Lines(text, max_text_width, measure);
  if (room.height > 0) {
    const int around_text = kMargin + kMargin + 4 + kButtonHeight + kMargin;
    CutToLines(box.lines, static_cast<std::size_t>(std::max((room.height - around_text) / box.line_height, 1)),
               max_text_width, measure);
  }
  int text_width = 0;
  for (const std::string& line : box.lines) {
    box.line_widths.push_back(drawn_width(line));
    text_width = std::max(text_width, box.line_widths.back());
  }
  const int text_height = box.line_height * static_cast<int>(box.lines.size());

  const int icon_size = icon_picture != nullptr ? std::max(icon_picture->height, 32) : 0;
  const int content_height = std::max(text_height, icon_size);
  box.text_y = kMargin + (content_height - text_height) / 2;
  box.buttons_width = button_count * kButtonWidth + (button_count - 1) * kButtonGap;
  box.client_width = std::max(box.text_x + text_width + kMargin + 4, box.buttons_width + 2 * kMargin);
  box.buttons_y = kMargin + content_height + kMargin + 4;
  box.client_height = box.buttons_y + kButtonHeight + kMargin;
  return box;
}

}  // namespace

MessageAnswer ShowMessageBox(ToolkitContext& toolkit, std::string_view text, std::string_view caption,
                             std::string_view icon, MessageButtons buttons, MessageAnswer default_button) {
  const std::vector<ButtonChoice> choices = ChoicesFor(buttons);
  if (std::none_of(choices.begin(), choices.end(), [&](const ButtonChoice& c) { return c.answer == default_button; })) {
    default_button = choices.front().answer;
  }

  const std::shared_ptr<const Image> icon_picture = IconPicture(toolkit, icon);
  const int button_count = static_cast<int>(choices.size());
  WindowDef def{.caption = std::string(caption), .background = {192, 192, 192}};
  const Arrangement arranged = Arrange(toolkit, text, icon_picture.get(), button_count, true);

  // Control 1 is the icon, the buttons follow, then one text per line; message text shows "&"
  // as it stands. Boxes are placed in pixels once the window is built.
  def.controls.push_back({.kind = ControlKind::Image});
  int default_number = kFirstButton;
  for (int i = 0; i < button_count; ++i) {
    const ButtonChoice& choice = choices[static_cast<std::size_t>(i)];
    def.controls.push_back(
        {.kind = ControlKind::PushButton, .text = choice.label, .default_button = choice.answer == default_button});
    if (choice.answer == default_button) default_number = kFirstButton + i;
  }
  const int first_line = kFirstButton + button_count;
  for (const std::string& line : arranged.lines) {
    def.controls.push_back({.kind = ControlKind::Text, .text = line, .transparent = true, .access_marks = false});
  }

  Window box(toolkit, def);
  box.SetClientSize(arranged.client_width, arranged.client_height);
  if (icon_picture) {
    box.SetPictureImage(kIconControl, icon_picture);
    box.SetControlBox(kIconControl, {kMargin, kMargin, icon_picture->width, icon_picture->height});
  }
  int x = (arranged.client_width - arranged.buttons_width) / 2;
  for (int i = 0; i < button_count; ++i) {
    box.SetControlBox(kFirstButton + i, {x, arranged.buttons_y, kButtonWidth, kButtonHeight});
    x += kButtonWidth + kButtonGap;
  }
  for (std::size_t i = 0; i < arranged.lines.size(); ++i) {
    box.SetControlBox(first_line + static_cast<int>(i),
                      {arranged.text_x, arranged.text_y + arranged.line_height * static_cast<int>(i),
                       arranged.line_widths[i], arranged.line_height});
  }
  // Neither Escape nor the window manager ends a box that has no Cancel button.
  box.IgnoreCloseRequests();
  box.SetFocus(default_number);
  box.ShowFocusCues();

  box.Open();
  if (!box.IsOpen()) {
    // Never a silent answer of its own: the caller sees that the player was not asked.
    std::fprintf(stderr, "tilebloom: a message box (%s) could not be shown: %s\n", std::string(caption).c_str(),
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

PixelSize MessageBoxSize(ToolkitContext& toolkit, std::string_view text, std::string_view icon,
                         MessageButtons buttons) {
  const Arrangement arranged =
      Arrange(toolkit, text, IconPicture(toolkit, icon).get(), static_cast<int>(ChoicesFor(buttons).size()), false);
  return {arranged.client_width, arranged.client_height};
}

}  // namespace tilebloom::platform
