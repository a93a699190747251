/*
 * Checks the software floating-point type against operands chosen at the edges of rounding, range
 * and sign. Two tables feed parameterized tests, one for the four arithmetic operators and one for
 * the conversion to double, and plain tests cover the conversions into the type, the fault flags
 * and the ordering. Operands and expected results are built bit by bit with Parts, so a result off
 * by one in the last place fails. The fault flags are shared state that outlives each operation,
 * so a test that reads them clears them first.
 */
#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "extended_support.h"

namespace {

using extended::SoftExtended;

constexpr int kMin = SoftExtended::kMinExponent;
constexpr int kMax = SoftExtended::kMaxExponent;
// Parts takes an exponent, a significand and an optional sign. The value is the significand
// divided by 2^63, times 2 to the exponent, so kTop, the top bit alone, stands for 1 at exponent 0
// and for 0.5 at exponent -1.
const SoftExtended kOne = Parts(0, kTop);
const SoftExtended kHalf = Parts(-1, kTop);
const SoftExtended kLargest = Parts(kMax, kAllOnes);
const SoftExtended kSmallest = Parts(kMin, 1);  // the smallest subnormal
// Besides meaning that no flag may be set, this value switches on the comparison of the result in
// both parameterized tests.
constexpr unsigned kNone = 0;

// One operation and its outcome. Cases that expect a fault leave expected as {}, because the test
// compares the result only when faults is kNone.
struct OperationCase {
    const char* name;
    SoftExtended a;
    char operation;
    SoftExtended b;
    SoftExtended expected;
    unsigned faults;
};

// googletest finds this operator through the argument's namespace and prints the case's name in a
// failure; without it the message would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const OperationCase& c) { return out << c.name; }

class Operations : public testing::TestWithParam<OperationCase> {};

TEST_P(Operations, RoundToNearestTiesToEvenAndFlagOnlyTheThreeFaults) {
    const OperationCase& c = GetParam();
    // Flags stay set until cleared, so one left by an earlier case would be counted against this
    // one.
    extended::ClearSoftFaults();
    SoftExtended result;
    switch (c.operation) {
        case '+':
            result = c.a + c.b;
            break;
        case '-':
            result = c.a - c.b;
            break;
        case '*':
            result = c.a * c.b;
            break;
        // Any character other than the three above divides; the table uses '/' for it.
        default:
            result = c.a / c.b;
            break;
    }
    // The whole set of flags is compared, so a case with kNone also proves that rounding or
    // underflow raised nothing.
    EXPECT_EQ(extended::SoftFaults(), c.faults);
    if (c.faults == kNone) {
        // The parts are compared one by one because == treats both zeros as equal and would miss a
        // wrong sign.
        EXPECT_EQ(result.negative(), c.expected.negative());  // zeros keep their sign too
        EXPECT_EQ(result.exponent(), c.expected.exponent());
        EXPECT_EQ(result.significand(), c.expected.significand());
    }
}

// At exponent 63 the last place is worth 1, so adding kHalf makes an exact tie. Just below one the
// spacing is 2^-64: subtracting 2^-65 is a tie that returns to 1, while 1.5 * 2^-65 is three
// quarters of a step and reaches kAllOnes at exponent -1. In product_tie_to_even both factors are
// 2^32 + 1 and the product is 2^64 + 2^33 + 1; at exponent 64 the last place is worth 2, so the
// final 1 is a tie and is dropped. With 2^32 + 3 as second factor the tie lies above an odd
// significand and rounds up.
INSTANTIATE_TEST_SUITE_P(
    HardCases, Operations,
    testing::Values(
        // A tie at the 64th bit goes to the even neighbour: down here, up there.
        OperationCase{"tie_to_even_down", Parts(63, kTop), '+', kHalf, Parts(63, kTop), kNone},
        OperationCase{"tie_to_even_up", Parts(63, kTop + 1), '+', kHalf, Parts(63, kTop + 2),
                      kNone},
        OperationCase{"carry_out_of_the_significand", Parts(63, kAllOnes), '+', kHalf,
                      Parts(64, kTop), kNone},
        OperationCase{"borrow_tie_below_one", kOne, '-', Parts(-65, kTop), kOne, kNone},
        OperationCase{"borrow_quarter_below_one", kOne, '-', Parts(-66, kTop), kOne, kNone},
        OperationCase{"borrow_three_quarters_below_one", kOne, '-', Parts(-65, kTop | kTop >> 1),
                      Parts(-1, kAllOnes), kNone},
        OperationCase{"beyond_half_by_a_far_bit", kOne, '+', Parts(-64, kTop + 1),
                      Parts(0, kTop + 1), kNone},
        OperationCase{"far_smaller_addend", kOne, '+', Parts(-1000, kTop), kOne, kNone},
        OperationCase{"far_smaller_subtrahend", kOne, '-', Parts(-1000, kTop), kOne, kNone},
        OperationCase{"far_smaller_subtrahend_of_a_power_of_two", Parts(1, kTop), '-',
                      Parts(-1000, kTop), Parts(1, kTop), kNone},
        OperationCase{"exact_cancellation_is_positive_zero", Parts(5, 0xb504f333f9de6484), '-',
                      Parts(5, 0xb504f333f9de6484), SoftExtended{}, kNone},
        OperationCase{"negative_zeros_add_to_negative_zero", Parts(0, 0, true), '+',
                      Parts(0, 0, true), Parts(0, 0, true), kNone},
        OperationCase{"subnormal_difference_is_exact", Parts(kMin, kTop), '-', kSmallest,
                      Parts(kMin, kTop - 1), kNone},
        OperationCase{"sum_overflows", kLargest, '+', kLargest, {}, extended::kSoftOverflow},
        OperationCase{"product_tie_to_even", Parts(32, kTop + (kTop >> 32)), '*',
                      Parts(32, kTop + (kTop >> 32)), Parts(64, kTop + (std::uint64_t{1} << 32)),
                      kNone},
        OperationCase{"product_tie_rounds_up_from_odd", Parts(32, kTop + (kTop >> 32)), '*',
                      Parts(32, kTop + 3 * (kTop >> 32)),
                      Parts(64, kTop + (std::uint64_t{1} << 33) + 2), kNone},
        OperationCase{
            "product_overflows", kLargest, '*', Parts(1, kTop), {}, extended::kSoftOverflow},
        OperationCase{"product_underflows_to_a_subnormal_without_a_fault", Parts(kMin, kTop), '*',
                      kHalf, Parts(kMin, kTop >> 1), kNone},
        OperationCase{"half_the_smallest_ties_to_zero", kSmallest, '*', kHalf, SoftExtended{},
                      kNone},
        OperationCase{"three_quarters_of_the_smallest_round_up", kSmallest, '*',
                      Parts(-1, kTop | kTop >> 1), kSmallest, kNone},
        OperationCase{"product_with_zero_keeps_the_sign", Parts(1, kTop | kTop >> 1, true), '*',
                      SoftExtended{}, Parts(0, 0, true), kNone},
        OperationCase{"one_third", kOne, '/', Parts(1, kTop | kTop >> 1),
                      Parts(-2, 0xaaaaaaaaaaaaaaab), kNone},
        OperationCase{"two_thirds", Parts(1, kTop), '/', Parts(1, kTop | kTop >> 1),
                      Parts(-1, 0xaaaaaaaaaaaaaaab), kNone},
        OperationCase{"one_tenth", kOne, '/', Parts(3, 0xa000000000000000),
                      Parts(-4, 0xcccccccccccccccd), kNone},
        OperationCase{"largest_significands", Parts(0, kAllOnes), '/', Parts(0, kAllOnes - 1),
                      Parts(0, kTop + 1), kNone},
        OperationCase{
            "division_by_zero", kOne, '/', SoftExtended{}, {}, extended::kSoftDivisionByZero},
        OperationCase{"negative_division_by_zero",
                      Parts(0, kTop, true),
                      '/',
                      SoftExtended{},
                      {},
                      extended::kSoftDivisionByZero},
        OperationCase{"zero_by_zero_is_invalid",
                      SoftExtended{},
                      '/',
                      SoftExtended{},
                      {},
                      extended::kSoftInvalid},
        OperationCase{"quotient_overflows", kLargest, '/', kHalf, {}, extended::kSoftOverflow},
        OperationCase{"quotient_underflows_without_a_fault", kSmallest, '/', Parts(1, kTop),
                      SoftExtended{}, kNone}));

struct ToDoubleCase {
    const char* name;
    SoftExtended value;
    double expected;
    unsigned faults;
};

std::ostream& operator<<(std::ostream& out, const ToDoubleCase& c) { return out << c.name; }

class ToDouble : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDouble, RoundsToNearestTiesToEven) {
    const ToDoubleCase& c = GetParam();
    extended::ClearSoftFaults();
    const double result = static_cast<double>(c.value);
    EXPECT_EQ(extended::SoftFaults(), c.faults);
    // A value too large for a double has no expected result to compare, only the overflow flag.
    if (c.faults == kNone) {
        EXPECT_EQ(result, c.expected);
        // 0.0 == -0.0 holds, so the sign of a zero needs its own check.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
    }
}

// 2^-1074, the step between neighbouring subnormal doubles.
constexpr double kDoubleMin = std::numeric_limits<double>::denorm_min();

// A double keeps 53 of the 64 bits, so 11 are dropped and 1 << 10 is exactly half a step. With 3
// << 10 the last kept bit is 1, so the tie moves up two steps of 2^-52 in all. At exponent 1023
// the low 11 bits of ...fbff are 0x3ff, just under half, and give the largest double; ...fc00 has
// 0x400, a tie above an odd bit, which carries to 2^1024 and overflows. Below 2^-1022 fewer bits
// remain: 1.5 * 2^-1074 lies between one and two steps and goes to two.
INSTANTIATE_TEST_SUITE_P(
    HardCases, ToDouble,
    testing::Values(
        ToDoubleCase{"tie_stays_even", Parts(0, kTop | 1 << 10), 1.0, kNone},
        ToDoubleCase{"tie_goes_up_to_even", Parts(0, kTop | 3 << 10), 1.0 + 0x1p-51, kNone},
        ToDoubleCase{"just_above_the_tie", Parts(0, kTop | 1 << 10 | 1), 1.0 + 0x1p-52, kNone},
        ToDoubleCase{"carry_into_the_exponent", Parts(0, kAllOnes), 2.0, kNone},
        ToDoubleCase{"negative_zero", Parts(0, 0, true), -0.0, kNone},
        ToDoubleCase{"largest_double", Parts(1023, 0xfffffffffffffbff),
                     std::numeric_limits<double>::max(), kNone},
        ToDoubleCase{"rounds_up_beyond_the_largest_double", Parts(1023, 0xfffffffffffffc00), 0,
                     extended::kSoftOverflow},
        ToDoubleCase{"beyond_the_double_range", Parts(1024, kTop, true), 0,
                     extended::kSoftOverflow},
        ToDoubleCase{"subnormal_tie_goes_to_even", Parts(-1074, kTop | kTop >> 1), 2 * kDoubleMin,
                     kNone},
        ToDoubleCase{"half_the_smallest_double_is_zero", Parts(-1075, kTop), 0.0, kNone},
        ToDoubleCase{"above_half_the_smallest_double", Parts(-1075, kTop + 1, true), -kDoubleMin,
                     kNone},
        ToDoubleCase{"far_below_every_double", Parts(-5000, kTop), 0.0, kNone},
        ToDoubleCase{"subnormal_carry_into_the_smallest_normal", Parts(-1023, kAllOnes), 0x1p-1022,
                     kNone}));

TEST(SoftExtendedConversion, TakesDoublesAndIntegersExactly) {
    // The 53 bits of the double 0.1 sit at the top of the significand and the 11 below them are
    // zero. The final d is the double's own rounding, which the conversion must carry over
    // unchanged.
    EXPECT_EQ(SoftExtended(0.1), Parts(-4, 0xccccccccccccd000));
    // The list includes the largest double, the smallest subnormal and the smallest normal, so the
    // trip there and back is tested at both ends of the range.
    for (const double value :
         {0.1, -2.5, 150000.0, 0x1.fffffffffffffp1023, kDoubleMin, -0x1p-1022, 0.07 / 52}) {
        EXPECT_EQ(static_cast<double>(SoftExtended(value)), value) << value;
    }
    // A subnormal double becomes a normalized number here: its single bit moves to the top and the
    // exponent takes up the shift.
    EXPECT_EQ(SoftExtended(kDoubleMin), Parts(-1074, kTop));
    EXPECT_TRUE(SoftExtended(-0.0).negative());
    // The magnitude 2^31 does not fit in an int32_t, so negating the argument in its own type
    // would overflow.
    EXPECT_EQ(SoftExtended(std::numeric_limits<std::int32_t>::min()), Parts(31, kTop, true));
    // 100 is 1.5625 * 2^6, and 0xc8 / 0x80 is 200 / 128 = 1.5625.
    EXPECT_EQ(SoftExtended(std::int32_t{100}), Parts(6, 0xc8ULL << 56));
    EXPECT_EQ(SoftExtended(std::int32_t{0}), SoftExtended{});
}

TEST(SoftExtendedConversion, ANonFiniteDoubleIsInvalid) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Cleared for each value, so that the NaN has to raise the flag itself and cannot pass on
        // the one left by infinity.
        extended::ClearSoftFaults();
        EXPECT_TRUE(SoftExtended(value).IsZero());
        EXPECT_EQ(extended::SoftFaults(), unsigned{extended::kSoftInvalid});
    }
}

TEST(SoftExtendedFaults, StayUntilCleared) {
    extended::ClearSoftFaults();
    (void)(kOne / SoftExtended{});
    (void)(kOne + kOne);
    // The sum after the division succeeded, yet the division's flag still stands: a good result
    // does not clear an earlier fault.
    EXPECT_EQ(extended::SoftFaults(), unsigned{extended::kSoftDivisionByZero});
    (void)(kLargest * kLargest);
    // A second kind of fault is added to the first, not put in its place.
    EXPECT_EQ(extended::SoftFaults(),
              unsigned{extended::kSoftDivisionByZero | extended::kSoftOverflow});
    extended::ClearSoftFaults();
    EXPECT_EQ(extended::SoftFaults(), 0u);
}

TEST(SoftExtendedComparison, OrdersValuesAndEqualsBothZeros) {
    EXPECT_EQ(SoftExtended{}, Parts(0, 0, true));
    EXPECT_LT(Parts(0, kTop, true), SoftExtended{});
    // Among negative values the larger magnitude is the smaller number, so the order of the
    // significands is reversed.
    EXPECT_LT(Parts(0, kTop + 1, true), Parts(0, kTop, true));
    // Both have the exponent kMin, so only the significand separates the subnormal from the
    // smallest normal.
    EXPECT_LT(kSmallest, Parts(kMin, kTop));
    EXPECT_LT(Parts(kMin, kTop), kOne);
    EXPECT_LT(kOne, Parts(0, kTop + 1));
    EXPECT_GT(kLargest, Parts(kMax, kAllOnes - 1));
    // The sign decides before the exponent: a huge negative value is still below the tiniest
    // positive one.
    EXPECT_LT(Parts(kMax, kTop, true), kSmallest);
    EXPECT_NE(kOne, Parts(0, kTop, true));
}

}  // namespace
