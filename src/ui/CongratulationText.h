// The congratulation box's words and the time in them, in the player's language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tilebloom::ui {

inline constexpr std::string_view kWinCaption = "WOW";
inline constexpr std::string_view kWinIcon = "~trophy.ICO";

// Eight characters "H:MM:SS", hours in two positions with a space for a leading zero: the value v is
// written as the moment v - 1 hundredths after midnight, hundredths dropped (8,350 -> " 0:01:23").
// Values of 0 and below read " 0:00:00"; values beyond 99 hours read "99:59:59".
std::string ElapsedText(std::int32_t hundredths);

// The box's text, "|" breaking the lines, for a game of `elapsed_hundredths`. In English it is
// "CONGRATULATIONS!|You did it in " and the eight-character time joined as they are, so below ten
// hours two spaces stand before the time; a translation puts its own one space before the time.
std::string CongratulationText(std::int32_t elapsed_hundredths);

}  // namespace tilebloom::ui
