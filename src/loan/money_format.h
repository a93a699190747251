#pragma once

#include <string>

#include "currency_settings.h"

namespace loan {

// The money text of a value: eight significant digits at most and never more than two
// decimals, thousands groups and the currency patterns of the settings; from 10^8 - 0.5 on,
// the plain scientific form ("2.5E08").
std::string FormatMoney(double value, const CurrencySettings& settings);

}  // namespace loan
