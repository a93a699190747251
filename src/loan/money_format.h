#pragma once

#include <string>

#include "currency_settings.h"

namespace loan {

// The money text of a value: eight significant digits at most and never more than two
// decimals, thousands groups and the currency patterns of the settings; from 10^8 - 0.5 on,
// the plain scientific form ("2.5E08").
std::string FormatMoney(double value, const CurrencySettings& settings);

// The value that the money text of VALUE shows, whatever the settings, as a plain decimal with
// a point and no grouping ("149800.63", "-0.5", "1234567.9", "250000000"): rounded as the text
// rounds it, so that a sum of these is a sum of what is shown. Empty for NaN and infinities.
std::string ShownMoneyValue(double value);

}  // namespace loan
