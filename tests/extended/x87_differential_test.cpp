// The portable type against the x87 extended format, where the machine has it: the same
// operands must give the same bits in both.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "extended_precision.h"
#include "extended_support.h"
#include "x87_bits.h"

namespace {

#ifdef CORVANTIS_HAS_X87

using extended::SoftExtended;

// Operands of the calculation's kinds: doubles (balances, rates, payments) and full 64-bit
// values (the amount, the payment factor, powers down to 2^−150), of either sign; now and then
// a second operand next to the first, for cancellation.
class Operands {
  public:
    // Keeps a reference, so the generator must outlive this object, and each draw moves the
    // caller's sequence on.
    explicit Operands(std::mt19937_64& random) : random_(random) {}

    // The top bit is forced on, so an operand is normalized and never zero. With exponents from
    // -160 to 60, sums, products and quotients stay far inside the format's range.
    SoftExtended Next() {
        const bool negative = (random_() & 1) != 0;
        const int exponent = exponent_(random_);
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        // Clearing the low 11 bits leaves the 53 that a double can hold.
        if ((random_() & 1) != 0) significand &= ~std::uint64_t{0x7ff};  // a double
        return SoftExtended::FromParts(negative, exponent, significand);
    }

    // Changes at most the low 16 bits and lowers the exponent by 0 to 2. The sign is drawn afresh,
    // so both addition and subtraction meet operands that nearly cancel.
    SoftExtended Near(const SoftExtended& value) {
        const std::uint64_t nudged =
            (value.significand() ^ (random_() & 0xffff)) | (std::uint64_t{1} << 63);
        const int exponent = value.exponent() - static_cast<int>(random_() % 3);
        return SoftExtended::FromParts((random_() & 1) != 0, exponent, nudged);
    }

  private:
    std::mt19937_64& random_;
    std::uniform_int_distribution<int> exponent_{-160, 60};
};

constexpr int kPairs = 10'000'000;

// The operation is called once with each number type on operands of identical bits, so a
// difference can only come from the arithmetic.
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
        // The counter rises only on a mismatch; after five the details stop but the counting goes
        // on.
        if (soft != x87 && ++mismatches <= 5) {
            ADD_FAILURE() << "pair " << i << ": " << BitsOf(a) << ", " << BitsOf(b) << " gives "
                          << soft << ", x87 " << x87;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // With nonzero operands this far from the limits, no operation has a reason to raise a flag.
    EXPECT_EQ(extended::SoftFaults(), 0u);
}

TEST(AgainstX87, Addition) {
    // The auto parameters let one lambda serve both SoftExtended and long double.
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
        // Comparing bytes rather than values would also expose a difference in sign between zeros.
        ASSERT_EQ(std::memcmp(&soft, &x87, sizeof soft), 0) << BitsOf(value);
    }
}

TEST(AgainstX87, ConversionsAreExact) {
    auto random = RandomForThisTest();
    Operands operands(random);
    for (int i = 0; i < 100'000; ++i) {
        const SoftExtended value = operands.Next();
        ASSERT_EQ(BitsOf(extended::FromSoft<long double>(value)), BitsOf(value));
        ASSERT_EQ(BitsOf(extended::ToSoft(X87From(value))), BitsOf(value));
    }
    // A subnormal, with the top bit clear and a biased exponent of 0, which the random operands
    // never produce.
    EXPECT_EQ(BitsOf(extended::FromSoft<long double>(Parts(-16382, 3))), BitsOf(Parts(-16382, 3)));
    EXPECT_EQ(BitsOf(extended::ToSoft(X87From(Parts(-16382, 3)))), BitsOf(Parts(-16382, 3)));
}

#endif

}  // namespace
