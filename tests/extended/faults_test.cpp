// What ends a calculation: Faulted sees a division by zero, an invalid operation and an
// overflow in either back end, whether or not the machine has floating-point exception flags,
// and no underflow or inexact result.
#include <gtest/gtest.h>

#include <type_traits>

#include "extended_precision.h"
#include "extended_support.h"

namespace {

using extended::FromSoft;
using extended::SoftExtended;

// Holds no state: it only lets each test below run once per type in BackEnds.
template <typename Real>
class Faults : public ::testing::Test {};

#ifdef CORVANTIS_HAS_X87
using BackEnds = ::testing::Types<SoftExtended, long double>;
#else
using BackEnds = ::testing::Types<SoftExtended>;
#endif
TYPED_TEST_SUITE(Faults, BackEnds);

// The value at run time, so that the hardware computes it rather than the compiler.
template <typename Real>
Real Unfolded(const SoftExtended& value) {
    // Only a built-in type needs the volatile copy; SoftExtended is a class, so its value is
    // returned directly.
    if constexpr (std::is_floating_point_v<Real>) {
        volatile Real kept = FromSoft<Real>(value);
        return kept;
    } else {
        return FromSoft<Real>(value);
    }
}

enum class Op { Add, Multiply, Divide };

template <typename Real>
Real Apply(Op op, Real a, Real b) {
    switch (op) {
        case Op::Add: return a + b;
        case Op::Multiply: return a * b;
        // Division leaves the switch for the return below, so the function ends in a return
        // whatever op holds.
        case Op::Divide: break;
    }
    return a / b;
}

struct Case {
    const char* what;
    Op op;
    SoftExtended a, b;
    // What Faulted() must report once op has been applied to a and b.
    bool faulted;
};

const SoftExtended kZero = Parts(0, 0);
const SoftExtended kOne = Parts(0, kTop);
// The top two bits give 3 × 2^62, and exponent 1 scales that by 2^-62, making exactly 3.
const SoftExtended kThree = Parts(1, kTop | (kTop >> 1));
// The largest finite value: doubling it already passes the top exponent, so even a sum overflows.
const SoftExtended kLargest = Parts(16383, kAllOnes);
// This is 2^-16382. Its square, 2^-32764, lies far below the smallest subnormal and becomes zero;
// a third of it is still representable, as a subnormal.
const SoftExtended kSmallestNormal = Parts(-16382, kTop);

const Case kCases[] = {
    {"division by zero", Op::Divide, kOne, kZero, true},
    {"zero by zero, invalid", Op::Divide, kZero, kZero, true},
    {"overflow of a product", Op::Multiply, kLargest, kLargest, true},
    {"overflow of a sum", Op::Add, kLargest, kLargest, true},
    {"underflow to zero", Op::Multiply, kSmallestNormal, kSmallestNormal, false},
    {"subnormal result", Op::Divide, kSmallestNormal, kThree, false},
    {"inexact quotient", Op::Divide, kOne, kThree, false},
};

TYPED_TEST(Faults, AreTheThreeThatEndACalculation) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const TypeParam a = Unfolded<TypeParam>(c.a);
        const TypeParam b = Unfolded<TypeParam>(c.b);
        // Faults accumulate, so they are cleared after the operands are made and just before the
        // operation: what is read afterwards comes from this case alone.
        extended::ClearFaults();
        ASSERT_FALSE(extended::Faulted());
        // Storing the comparison in a volatile makes the result count as used, so the operation is
        // not dropped as dead code.
        [[maybe_unused]] volatile bool keep = Apply(c.op, a, b) == a;
        EXPECT_EQ(extended::Faulted(), c.faulted);
    }
}

TYPED_TEST(Faults, StayThroughLaterStepsUntilCleared) {
    const TypeParam one = Unfolded<TypeParam>(kOne);
    const TypeParam zero = Unfolded<TypeParam>(kZero);
    extended::ClearFaults();
    [[maybe_unused]] volatile bool keep = one / zero == one;
    // A faultless sum after 1 / 0: the earlier fault must survive it, since a calculation may
    // check only after many steps.
    keep = one + one == one;
    EXPECT_TRUE(extended::Faulted());
    extended::ClearFaults();
    EXPECT_FALSE(extended::Faulted());
}

}  // namespace
