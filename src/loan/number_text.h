#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "currency_settings.h"
#include "extended_precision.h"

namespace loan {

// A currency value: a signed count of ten-thousandths of a unit.
using CurrencyValue = std::int64_t;

// The currency conversion: leading spaces, an optional sign, digits with an optional decimal
// separator, an optional exponent, trailing spaces. Rounded to four decimals, ties to even.
// Empty when the text is not of that form or the value is out of the currency range.
std::optional<CurrencyValue> ParseCurrency(std::string_view text,
                                           std::string_view decimalSeparator);

// The floating conversion of a text that ParseCurrency accepts: its full value, every decimal,
// correctly rounded to the extended format. Empty for a value beyond its range.
std::optional<extended::Extended> ParseExtended(std::string_view text,
                                                std::string_view decimalSeparator);

// The integer conversion: leading spaces, an optional sign, then decimal digits or up to eight
// significant hexadecimal digits behind "$", "x", "X", "0x" or "0X"; nothing after the digits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

bool IsCurrencyText(std::string_view text, const CurrencySettings& settings);
bool IsIntegerText(std::string_view text);

}  // namespace loan
