#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loan {

// The character set that the LC_MONETARY locale's texts are written in, as iconv names it
// ("UTF-8", "ISO-8859-15", "KOI8-R", "ANSI_X3.4-1968", ...).
std::string MonetaryCodeset();

// Converts texts from one character set to UTF-8, one conversion descriptor for them all.
class Utf8Converter {
public:
    explicit Utf8Converter(const std::string& codeset);
    ~Utf8Converter();
    Utf8Converter(const Utf8Converter&) = delete;
    Utf8Converter& operator=(const Utf8Converter&) = delete;

    // The text in UTF-8; nothing when it is not valid in the character set or the character
    // set is unknown.
    std::optional<std::string> operator()(std::string_view text) const;

private:
    bool passThrough_;  // the texts are UTF-8 already
    void* descriptor_;  // iconv_t, or (iconv_t)-1 when the character set is unknown
};

}  // namespace loan
