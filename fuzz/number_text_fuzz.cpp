// The currency and integer conversions over any text: never a crash, and what they accept
// agrees with the grammar's own rules.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Written back as a plain decimal with four decimals.
std::string PlainDecimal(std::int64_t tenThousandths) {
    const bool negative = tenThousandths < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

void CheckInteger(std::string_view text) {
    const auto value = loan::ParseInteger(text);
    if (!value) return;
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
    FUZZ_CHECK(!rest.empty());
    const bool hex = rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X' ||
                     rest.starts_with("0x") || rest.starts_with("0X");
    if (hex) {
        rest.remove_prefix(rest.starts_with("0x") || rest.starts_with("0X") ? 2 : 1);
        FUZZ_CHECK(!rest.empty() && std::all_of(rest.begin(), rest.end(), IsHexDigit));
        return;
    }
    // Nothing after the digits, and the value is the digits' own.
    FUZZ_CHECK(std::all_of(rest.begin(), rest.end(), IsDigit));
    std::int64_t expected = 0;
    const std::string_view digits = text.substr(text.find_first_not_of(" +-"));
    if (digits.size() < 15) {
        std::from_chars(digits.data(), digits.data() + digits.size(), expected);
        if (text.find('-') != std::string_view::npos) expected = -expected;
        FUZZ_CHECK(*value == expected);
    }
}

void CheckCurrency(std::string_view text) {
    const auto value = loan::ParseCurrency(text, ".");
    if (!value) return;
    FUZZ_CHECK(text.find(',') == std::string_view::npos);  // no thousands separator
    FUZZ_CHECK(text.find('$') == std::string_view::npos);  // no symbol
    FUZZ_CHECK(std::all_of(text.begin(), text.end(), [](char c) {
        return IsDigit(c) || c == ' ' || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }));
    const std::string written = PlainDecimal(*value);
    FUZZ_CHECK(loan::ParseCurrency(written, ".") == value);
    // The floating conversion accepts what the currency conversion accepts.
    FUZZ_CHECK(loan::ParseExtended(text, ".").has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckInteger(text);
    CheckCurrency(text);
    // A multi-byte separator must never split or overrun the text.
    (void)loan::ParseCurrency(text, "\u066b");
    return 0;
}
