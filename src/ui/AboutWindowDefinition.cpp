// The About window as data: its attributes and its eight controls.
#include "ui/AboutWindowDefinition.h"

#include "platform/services/Translate.h"
#include "ui/MakerDetails.h"

// The controls are tables laid out by hand, a control to a line; the formatter keeps off them.
// clang-format off
namespace tilebloom::ui {
namespace {

using platform::ControlDef;
using platform::ControlKind;
using platform::FontSpec;
using platform::kNatural;
using platform::Rgb;
using platform::Tr;

// Light grey is used for the postal and phone lines, cyan for the two underlined links.
constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kCyan{0, 255, 255};

// The width is always kNatural. Transparency lets the black panel behind the line show through.
ControlDef TextLine(int x, int y, std::string_view text, FontSpec font, Rgb colour, int height) {
  return {.kind = ControlKind::Text, .x = x, .y = y, .width = kNatural, .height = height,
          .text = std::string(text), .font = font, .text_colour = colour, .transparent = true};
}

platform::WindowDef Build() {
  const FontSpec bold{.family = "Arial", .points = 8, .weight = 700};
  const FontSpec link_small{.family = "Arial", .points = 8, .weight = 700, .underline = true};
  const FontSpec link_large{.family = "Arial", .points = 10, .weight = 700, .underline = true};
  // With no caption the window has no title bar, and `name` is the only title it carries.
  platform::WindowDef def{
      .caption = std::nullopt,
      .name = Tr("About Tilebloom"),
      .width = 155,
      .height = 124,
      .font = {.family = "Arial", .points = 8, .weight = 400},
      .background = {255, 255, 128},
      .auto_redisplay = false,
  };
  // The order of this list fixes the control numbers, 1 to 8: panel, logo, postal, phone, mail
  // (kMailLine), web (kWebLine), License (kLicenseButton), Return (kReturnButton). Inserting or
  // moving an entry shifts the numbers that AboutWindowDefinition.h and the runner rely on.
  def.controls = {
      {.kind = ControlKind::Panel, .x = 3, .y = 3, .width = 148, .height = 94,
       .fill = Rgb{0, 0, 0}, .sunken_edge = true},
      {.kind = ControlKind::Image, .x = 53, .y = 8, .width = kNatural, .height = kNatural,
       .picture = "logo.gif"},
      TextLine(12, 54, kPostalLine, bold, kLightGrey, kNatural),
      TextLine(16, 65, kPhoneLine, bold, kLightGrey, kNatural),
      TextLine(21, 73, kMailAddress, link_large, kCyan, kNatural),
      TextLine(29, 85, kWebHost, link_small, kCyan, 10),
      {.kind = ControlKind::PushButton, .x = 4, .y = 103, .width = 35, .height = 13,
       .text = Tr("License")},
      {.kind = ControlKind::PushButton, .x = 122, .y = 99, .width = 29, .height = 21,
       .picture = "Exit.ico", .tooltip = Tr("Return"), .flat = true, .default_button = true,
       .close_action = true},
  };
  return def;
}

}  // namespace

const platform::WindowDef& AboutWindowDefinition() {
  // Built on the first call only, so the Tr texts are the translations current at that moment.
  static const platform::WindowDef def = Build();
  return def;
}

}  // namespace tilebloom::ui
// clang-format on
