#pragma once

#include <string>

namespace loan {

// How money texts are shaped: the symbol, the positive and negative currency patterns
// (codes 0..3 and 0..15, see money_format.cpp) and the two separators. Texts are UTF-8.
struct CurrencySettings {
    std::string symbol;  // inserted whole
    int positivePattern = 0;
    int negativePattern = 0;
    std::string thousandsSeparator = ",";
    std::string decimalSeparator = ".";
};

// The user's regional currency settings, read now (they may change while the program runs).
// Values the platform leaves undefined, or that cannot be read, keep the defaults above.
//
// The separators are of another kind on each platform:
// - Windows: the number ones, LOCALE_STHOUSAND and LOCALE_SDECIMAL (sThousand, sDecimal), not
//   the monetary LOCALE_SMONTHOUSANDSEP and LOCALE_SMONDECIMALSEP.
//   Money texts have always been shaped with the regional thousands and decimal separators,
//   as Windows' classic run-time libraries take them for money too.
// - Linux: the monetary ones, LC_MONETARY's mon_thousands_sep and mon_decimal_point: the
//   locale category that says how money is written.
// Either way a typed amount is read with the same decimal separator, the one the amounts show.
CurrencySettings RegionalCurrencySettings();

}  // namespace loan
