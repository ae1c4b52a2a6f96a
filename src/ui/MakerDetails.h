// Who makes Tilebloom and how to reach them: the texts the About window and the caption show.
#pragma once

#include <string_view>

namespace tilebloom::ui {

inline constexpr std::string_view kMakerName = "The Tilebloom Authors";
inline constexpr std::string_view kMainCaption = "Tilebloom [\u00a9 2026 The Tilebloom Authors]";

// The contact lines of the About window. The numbers are in the range kept for fiction and
// the addresses under a domain kept for examples, so nobody real is ever reached.
inline constexpr std::string_view kPostalLine = "100 Petal Row, Meadowvale, MV 01234";
inline constexpr std::string_view kPhoneLine = "(202) 555-0143 * Fax (202) 555-0144";
inline constexpr std::string_view kMailAddress = "hello@bloom.example.org";
inline constexpr std::string_view kWebHost = "play.bloom.example.org";

inline constexpr std::string_view kMailLink = "mailto:hello@bloom.example.org";
inline constexpr std::string_view kWebLink = "http://play.bloom.example.org";

// The licence box; "|" breaks the line. It stays in English in every language: a translation
// of licence terms would not be the licence. It states the conditions of LICENSE in short and its
// disclaimer word for word, so the box never promises less than the file. Every line but the
// disclaimer fits the box's width: a wrapped indented line would lose its indent.
inline constexpr std::string_view kLicenseText =
    "LICENSE|"
    "Tilebloom is free software, made by The Tilebloom Authors.|"
    "|"
    "You may:|"
    "    use, copy, change and share it as source or as a program, free of charge.|"
    "You may not:|"
    "    share its source without this notice, these terms and the warranty below;|"
    "    share it as a program without them in the papers that come with it;|"
    "    use the authors' names to promote works made from it without written leave.|"
    "|"
    "NO WARRANTY:|"
    "Tilebloom is provided by the copyright holders and contributors \"as is\" and any express "
    "or implied warranties, including, but not limited to, the implied warranties of "
    "merchantability and fitness for a particular purpose are disclaimed. In no event shall the "
    "copyright holder or contributors be liable for any direct, indirect, incidental, special, "
    "exemplary, or consequential damages (including, but not limited to, procurement of "
    "substitute goods or services; loss of use, data, or profits; or business interruption) "
    "however caused and on any theory of liability, whether in contract, strict liability, or "
    "tort (including negligence or otherwise) arising in any way out of the use of this "
    "software, even if advised of the possibility of such damage.|"
    "|"
    "Copyright (c) 2026, The Tilebloom Authors|"
    "100 Petal Row, Meadowvale, MV 01234|"
    "(202) 555-0143 * Fax (202) 555-0144|"
    "http://play.bloom.example.org|"
    " hello@bloom.example.org|"
    "The Tilebloom Authors remain the sole owners of the copyright in this program.";

}  // namespace tilebloom::ui
