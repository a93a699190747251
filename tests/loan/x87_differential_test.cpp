// The portable type against the x87 extended format, where the machine has it: the same
// operands must give the same bits in both.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

#include "amortization.h"
#include "decimal_to_extended.h"
#include "extended_precision.h"
#include "extended_support.h"
#include "number_text.h"
#include "us_settings.h"

namespace {

#ifdef CORVANTIS_HAS_X87

// Call it only while a test runs: current_test_info() is null otherwise. Seeding by test name
// gives each test its own sequence.
std::mt19937_64 RandomForThisTest() {
    return std::mt19937_64(SeedFrom(testing::UnitTest::GetInstance()->current_test_info()->name()));
}

using loan::SoftExtended;

// The x87 format's bits: the 64-bit significand, then sign and biased exponent.
struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    bool operator==(const X87Bits&) const = default;
};

// Only ten bytes of a long double carry the value; the rest is padding and must stay out of the
// comparison. Comparing bits also tells −0 from +0, which compare equal as numbers.
X87Bits BitsOf(long double value) {
    X87Bits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

// 1.0 has exponent 0 and becomes 3fff with significand 8000000000000000; −1.0 becomes bfff. A
// clear top bit means zero or a subnormal, whose biased exponent is stored as 0 although its scale
// is still 2^−16382.
X87Bits BitsOf(const SoftExtended& value) {
    const bool normal = (value.significand() >> 63) != 0;
    const auto biased = static_cast<std::uint16_t>(normal ? value.exponent() + 16383 : 0);
    return {value.significand(),
            static_cast<std::uint16_t>((value.negative() ? 0x8000 : 0) | biased)};
}

// Builds the value from its bytes, so the arithmetic tests do not lean on the FromSoft and ToSoft
// conversions that are checked separately.
long double X87From(const SoftExtended& value) {
    const X87Bits bits = BitsOf(value);
    long double result = 0;
    std::memcpy(&result, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &bits.signAndExponent, 2);
    return result;
}

// Goes back to decimal at the end so that pair numbers printed later on the same stream stay
// readable.
std::ostream& operator<<(std::ostream& out, const X87Bits& bits) {
    return out << std::hex << bits.signAndExponent << ":" << bits.significand << std::dec;
}

// Operands of the calculation's kinds: doubles (balances, rates, payments) and full 64-bit
// values (the amount, the payment factor, powers down to 2^−150), of either sign; now and then
// a second operand next to the first, for cancellation.
class Operands {
  public:
    // Holds a reference, so the generator must outlive this object and advances with each draw.
    explicit Operands(std::mt19937_64& random) : random_(random) {}

    SoftExtended Next() {
        const bool negative = (random_() & 1) != 0;
        const int exponent = exponent_(random_);
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        // Clearing the low 11 of 64 bits leaves the 53 that a double can hold.
        if ((random_() & 1) != 0) significand &= ~std::uint64_t{0x7ff};  // a double
        return SoftExtended::FromParts(negative, exponent, significand);
    }

    SoftExtended Near(const SoftExtended& value) {
        // Only the low 16 bits can change, so at equal exponents a subtraction cancels at least
        // the top 48 bits. The exponent is otherwise one or two lower, and the random sign lets
        // both addition and subtraction meet cancellation.
        const std::uint64_t nudged =
            (value.significand() ^ (random_() & 0xffff)) | (std::uint64_t{1} << 63);
        const int exponent = value.exponent() - static_cast<int>(random_() % 3);
        return SoftExtended::FromParts((random_() & 1) != 0, exponent, nudged);
    }

  private:
    std::mt19937_64& random_;
    // Products stay between 2^−320 and 2^122 and quotients between 2^−221 and 2^221, far inside
    // the format's range, so no operation here overflows or underflows. Each operand also lies in
    // the normal range of double.
    std::uniform_int_distribution<int> exponent_{-160, 60};
};

constexpr int kPairs = 10'000'000;

// The operation is a generic lambda, so the same expression is compiled once for each arithmetic.
template <typename Operation>
void ExpectSameBitsForRandomPairs(Operation operation) {
    auto random = RandomForThisTest();
    Operands operands(random);
    int mismatches = 0;
    for (int i = 0; i < kPairs; ++i) {
        const SoftExtended a = operands.Next();
        const SoftExtended b = i % 8 == 0 ? operands.Near(a) : operands.Next();
        const X87Bits soft = BitsOf(operation(a, b));
        const X87Bits x87 = BitsOf(operation(X87From(a), X87From(b)));
        // Counts every mismatch but prints only the first five, which keeps a broken operation
        // from flooding the log.
        if (soft != x87 && ++mismatches <= 5) {
            ADD_FAILURE() << "pair " << i << ": " << BitsOf(a) << ", " << BitsOf(b) << " gives "
                          << soft << ", x87 " << x87;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(loan::SoftFaults(), 0u);
}

TEST(AgainstX87, Addition) {
    ExpectSameBitsForRandomPairs([](const auto& a, const auto& b) { return a + b; });
}
TEST(AgainstX87, Subtraction) {
    ExpectSameBitsForRandomPairs([](const auto& a, const auto& b) { return a - b; });
}
TEST(AgainstX87, Multiplication) {
    ExpectSameBitsForRandomPairs([](const auto& a, const auto& b) { return a * b; });
}
TEST(AgainstX87, Division) {
    ExpectSameBitsForRandomPairs([](const auto& a, const auto& b) { return a / b; });
}

TEST(AgainstX87, RoundingToDouble) {
    auto random = RandomForThisTest();
    Operands operands(random);
    for (int i = 0; i < kPairs; ++i) {
        const SoftExtended value = operands.Next();
        const double soft = static_cast<double>(value);
        const double x87 = static_cast<double>(X87From(value));
        // Compares the bytes, so a lost sign on zero would show as well.
        ASSERT_EQ(std::memcmp(&soft, &x87, sizeof soft), 0) << BitsOf(value);
    }
}

TEST(AgainstX87, ConversionsAreExact) {
    auto random = RandomForThisTest();
    Operands operands(random);
    for (int i = 0; i < 100'000; ++i) {
        const SoftExtended value = operands.Next();
        ASSERT_EQ(BitsOf(loan::FromSoft<long double>(value)), BitsOf(value));
        ASSERT_EQ(BitsOf(loan::ToSoft(X87From(value))), BitsOf(value));
    }
    // Operands sets the top significand bit in everything it draws, so a subnormal has to be tried
    // by hand: three times the smallest one.
    EXPECT_EQ(BitsOf(loan::FromSoft<long double>(Parts(-16382, 3))), BitsOf(Parts(-16382, 3)));
    EXPECT_EQ(BitsOf(loan::ToSoft(X87From(Parts(-16382, 3)))), BitsOf(Parts(-16382, 3)));
}

// The decimal conversion against the C library's, which rounds correctly too.
TEST(AgainstX87, DecimalConversion) {
    auto random = RandomForThisTest();
    std::uniform_int_distribution<int> length(1, 40), point(0, 40), exponent(-30, 30);
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        const int digits = length(random);
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        // A point drawn beyond the digits goes to the end: "123" with 7 becomes "123.". At least
        // one digit is always there.
        text.insert(static_cast<std::size_t>(std::min(point(random), digits)), ".");
        text += "e" + std::to_string(exponent(random));
        long double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto value = loan::ParseExtended(text, ".");
        // Up to 40 digits with exponents from −30 to 30 stay far within range, so an empty result
        // can only be an error.
        ASSERT_TRUE(value.has_value()) << text;
        ASSERT_EQ(BitsOf(loan::ToSoft(*value)), BitsOf(expected)) << text;
    }
}

// Whole schedules for random loans: every row and total the same with either arithmetic.
TEST(AgainstX87, WholeSchedules) {
    auto random = RandomForThisTest();
    std::uniform_int_distribution<long long> cents(0, 99'999'999'999);
    std::uniform_int_distribution<int> years(1, 100), percent(0, 100), periodicity(0, 6);
    for (int i = 0; i < 3'000; ++i) {
        // A whole number of cents with "e-2" behind it: 12345 gives "12345e-2", which is 123.45.
        const std::string amount = std::to_string(cents(random)) + "e-2";
        const auto parsed = loan::ParseExtended(amount, ".");
        ASSERT_TRUE(parsed.has_value());
        const loan::LoanTerms terms{
            *parsed, years(random),
            loan::PeriodsPerYear[static_cast<std::size_t>(periodicity(random))], percent(random)};
        // Both runs start from the same parsed terms, so a difference can only come from the
        // arithmetic.
        const auto soft = loan::AmortizeWith<SoftExtended>(terms, UsSettings());
        const auto x87 = loan::AmortizeWith<long double>(terms, UsSettings());
        ASSERT_EQ(soft.index(), x87.index());
        const auto* computed = std::get_if<loan::LoanComputed>(&soft);
        // With the indexes equal, this also proves that the x87 result holds a computed loan, so
        // std::get below cannot throw.
        ASSERT_NE(computed, nullptr) << amount;
        const auto& other = std::get<loan::LoanComputed>(x87);
        ASSERT_EQ(computed->rows, other.rows)
            << amount << " " << terms.years << " " << terms.paymentsPerYear << " "
            << terms.interestPercent;
        ASSERT_EQ(computed->summary, other.summary) << amount;
    }
}

#else

// Shows up as skipped, so the absent comparison stays visible in the test report.
TEST(AgainstX87, NeedsTheX87Format) { GTEST_SKIP() << "this machine has no x87 extended format"; }

#endif

}  // namespace
