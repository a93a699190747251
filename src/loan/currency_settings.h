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
CurrencySettings RegionalCurrencySettings();

}  // namespace loan
