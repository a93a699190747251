#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loan {

// The character set that the LC_MONETARY locale's texts are written in, as iconv names it
// ("UTF-8", "ISO-8859-15", "KOI8-R", "ANSI_X3.4-1968", ...).
std::string MonetaryCodeset();

// The text converted from `codeset` to UTF-8; nothing when the text is not valid in that
// character set or the character set is unknown.
std::optional<std::string> ToUtf8(std::string_view text, const std::string& codeset);

}  // namespace loan
