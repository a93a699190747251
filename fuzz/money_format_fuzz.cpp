// FormatMoney over any double, any pattern codes and a choice of separators and symbols: never
// a crash, and the text has the shape of its pattern and the value of its number.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <string>

#include "fuzz_checks.h"
#include "money_format.h"

namespace {

constexpr std::array<const char*, 4> kPositive{"$1", "1$", "$ 1", "1 $"};
constexpr std::array<const char*, 16> kNegative{
    "($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
    "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
constexpr std::array<const char*, 5> kSymbols{"", "$", "€", "CHF", "kr"};
constexpr std::array<const char*, 5> kThousands{",", ".", " ", "\u202f", "'"};
constexpr std::array<const char*, 3> kDecimals{".", ",", "\u066b"};

// Compiled once per expression: the settings come from a few choices.
const std::regex& Expression(const std::string& source) {
    static std::map<std::string, std::regex> compiled;
    auto found = compiled.find(source);
    if (found == compiled.end()) found = compiled.emplace(source, std::regex(source)).first;
    return found->second;
}

std::string Escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The number the body shows: the integer part without its separators, then the two decimals
// that end it.
double BodyValue(const std::string& body, const std::string& thousands, const std::string& decimal) {
    const std::string integer = body.substr(0, body.size() - 2 - decimal.size());
    std::string plain;
    for (std::size_t i = 0; i < integer.size();) {
        if (integer.compare(i, thousands.size(), thousands) == 0) {
            i += thousands.size();
        } else {
            plain += integer[i++];
        }
    }
    return std::stod(plain + "." + body.substr(body.size() - 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The value is any bit pattern: every exponent is as likely as any other.
    double value = 0;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    FuzzedDataProvider input(data + sizeof value, size - sizeof value);
    loan::CurrencySettings settings;
    settings.symbol = input.PickValueInArray(kSymbols);
    settings.thousandsSeparator = input.PickValueInArray(kThousands);
    settings.decimalSeparator = input.PickValueInArray(kDecimals);
    settings.positivePattern = input.ConsumeIntegralInRange(-2, 5);
    settings.negativePattern = input.ConsumeIntegralInRange(-2, 17);

    const std::string text = loan::FormatMoney(value, settings);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == "NAN" || text == "INF" || text == "-INF");
        return 0;
    }
    const std::string ds = Escaped(settings.decimalSeparator);
    const std::regex& scientific = Expression("(-?)[1-9](" + ds + "[0-9]*[1-9])?E[0-9]{2,3}");
    std::smatch match;
    if (std::regex_match(text, match, scientific)) {
        FUZZ_CHECK(std::fabs(value) >= 1e8 - 0.5);
        FUZZ_CHECK((match[1].length() == 1) == (value < 0));
        return 0;
    }
    FUZZ_CHECK(std::fabs(value) < 1e8);

    const std::string body =
        "(0|[1-9][0-9]{0,2}(" + Escaped(settings.thousandsSeparator) + "[0-9]{3})*)" + ds + "[0-9]{2}";
    const auto shaped = [&](const char* pattern) -> const std::regex& {
        std::string expression;
        for (const char* c = pattern; *c; ++c) {
            if (*c == '$') expression += Escaped(settings.symbol);
            else if (*c == '1') expression += "(" + body + ")";
            else expression += Escaped(std::string(1, *c));
        }
        return Expression(expression);
    };
    const int positive = settings.positivePattern >= 0 && settings.positivePattern < 4 ? settings.positivePattern : 0;
    const int negative = settings.negativePattern >= 0 && settings.negativePattern < 16 ? settings.negativePattern : 0;
    const bool asPositive = std::regex_match(text, match, shaped(kPositive[positive]));
    if (!asPositive) {
        // Only a negative value that does not round to zero takes the negative pattern.
        FUZZ_CHECK(value < 0);
        FUZZ_CHECK(std::regex_match(text, match, shaped(kNegative[negative])));
    }
    const double shown = BodyValue(match[1].str(), settings.thousandsSeparator, settings.decimalSeparator);
    FUZZ_CHECK(asPositive == (shown == 0 || value >= 0));
    // Two decimals, eight significant digits at most: off by half a unit of the last one, give
    // or take the rounding of the two doubles compared here.
    const double magnitude = std::fabs(value);
    const double unit = magnitude < 1e6 ? 0.01 : magnitude < 1e7 ? 0.1 : 1;
    FUZZ_CHECK(std::fabs(shown - magnitude) <= unit / 2 + magnitude * 1e-15);
    return 0;
}
