/*
 * Implements exact arithmetic on natural numbers held in a vector of 64-bit words, with 128-bit
 * intermediates passing carries and borrows from word to word. Zero is the empty vector, and
 * operations that can leave a zero word on top end with Trim. BitLength and the comparisons depend
 * on that, since they take the number of words as a measure of size. Power and the product build
 * new numbers, while the shifts, MultiplyAdd and Subtract change the object in place and return
 * it.
 */
#include "big_natural.h"

#include <algorithm>
#include <bit>

namespace extended {

BigNatural::BigNatural(UInt128 value) {
    words_ = {static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)};
    Trim();
}

void BigNatural::Trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

// Squares and multiplies from the exponent's highest set bit down. For exponent 5, binary 101, the
// result goes base, base^2, base^4 × base. Exponent 0 starts at bit -1, skips the loop and gives
// 1.
BigNatural BigNatural::Power(std::uint64_t base, std::uint32_t exponent) {
    BigNatural result(1);
    const BigNatural factor(base);
    for (int bit = 31 - std::countl_zero(exponent); bit >= 0; --bit) {
        result = result * result;
        if ((exponent >> bit) & 1) result = result * factor;
    }
    return result;
}

std::int64_t BigNatural::BitLength() const {
    if (words_.empty()) return 0;
    // The top word is nonzero, so its leading zeros are the only ones to take off: 2^64 has two
    // words, and 128 - 63 gives 65.
    return static_cast<std::int64_t>(words_.size()) * 64 - std::countl_zero(words_.back());
}

UInt128 BigNatural::TopBits(bool& sticky) const {
    sticky = false;
    const std::int64_t length = BitLength();
    if (length <= 128) {
        UInt128 value = 0;
        for (std::size_t i = words_.size(); i-- > 0;) value = (value << 64) | words_[i];
        return value;
    }
    // For a number of 200 bits, low is 72, so word is 1 and bit is 8. Word 0 and the lowest 8 bits
    // of word 1 then go into sticky.
    const std::int64_t low = length - 128;  // bits below the top 128
    const auto word = static_cast<std::size_t>(low / 64);
    const int bit = static_cast<int>(low % 64);
    for (std::size_t i = 0; i < word && !sticky; ++i) sticky = words_[i] != 0;
    if (bit != 0 && (words_[word] & ((std::uint64_t{1} << bit) - 1)) != 0) sticky = true;
    UInt128 value = 0;
    // A window of 128 bits that starts inside a word touches three words. In the example of 200
    // bits they land at -8, 56 and 120.
    for (std::size_t i = word; i < words_.size() && i < word + 3; ++i) {
        const UInt128 part = words_[i];
        const std::int64_t at = static_cast<std::int64_t>(i - word) * 64 - bit;
        if (at >= 128) break;
        value |= at >= 0 ? part << at : part >> -at;
    }
    return value;
}

BigNatural& BigNatural::MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    // The addend enters as the first carry, so a zero number, which has no words to loop over,
    // simply becomes the addend. Product plus carry cannot exceed 128 bits.
    UInt128 carry = addend;
    for (auto& word : words_) {
        const UInt128 product = UInt128{word} * factor + carry;
        word = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint64_t>(carry));
    Trim();
    return *this;
}

// The shift must not be negative. Zero returns early, since inserting words below it would break
// its empty form.
BigNatural& BigNatural::ShiftLeft(std::int64_t bits) {
    if (words_.empty() || bits == 0) return *this;
    const auto whole = static_cast<std::size_t>(bits / 64);
    const int bit = static_cast<int>(bits % 64);
    // Skipped for whole words because shifting a 64-bit value right by 64 is undefined.
    if (bit != 0) {
        std::uint64_t carry = 0;
        for (auto& word : words_) {
            const std::uint64_t next = word >> (64 - bit);
            word = (word << bit) | carry;
            carry = next;
        }
        if (carry != 0) words_.push_back(carry);
    }
    words_.insert(words_.begin(), whole, 0);
    return *this;
}

BigNatural& BigNatural::ShiftRightOne() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        // Working upwards reads the next word before it is itself shifted.
        const std::uint64_t next = i + 1 < words_.size() ? words_[i + 1] : 0;
        words_[i] = (words_[i] >> 1) | (next << 63);
    }
    Trim();
    return *this;
}

BigNatural& BigNatural::Subtract(const BigNatural& smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const std::uint64_t other = i < smaller.words_.size() ? smaller.words_[i] : 0;
        // When the word is too small the difference wraps, and its upper half becomes nonzero,
        // which marks the borrow. For 2^64 - 1 the low word wraps to all ones, the high word drops
        // to 0, and Trim removes it.
        const UInt128 difference = UInt128{words_[i]} - other - borrow;
        words_[i] = static_cast<std::uint64_t>(difference);
        borrow = (difference >> 64) != 0 ? 1 : 0;
    }
    Trim();
    return *this;
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
    BigNatural product;
    if (a.IsZero() || b.IsZero()) return product;
    product.words_.assign(a.words_.size() + b.words_.size(), 0);
    for (std::size_t i = 0; i < a.words_.size(); ++i) {
        UInt128 carry = 0;
        for (std::size_t j = 0; j < b.words_.size(); ++j) {
            // The largest case, (2^64 - 1)^2 + 2 × (2^64 - 1), is exactly 2^128 - 1, so the sum
            // cannot overflow.
            const UInt128 sum = UInt128{a.words_[i]} * b.words_[j] + product.words_[i + j] + carry;
            product.words_[i + j] = static_cast<std::uint64_t>(sum);
            carry = sum >> 64;
        }
        // Earlier rows have not reached this word, so the carry is assigned and not added.
        product.words_[i + b.words_.size()] = static_cast<std::uint64_t>(carry);
    }
    product.Trim();
    return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    if (a.words_.size() != b.words_.size()) return a.words_.size() <=> b.words_.size();
    for (std::size_t i = a.words_.size(); i-- > 0;) {
        if (a.words_[i] != b.words_[i]) return a.words_[i] <=> b.words_[i];
    }
    return std::strong_ordering::equal;
}

std::strong_ordering CompareScaled(const BigNatural& a, std::int64_t aShift, const BigNatural& b,
                                   std::int64_t bShift) {
    // Zero has no top bit to compare: it equals zero under any shift and is below everything else.
    if (a.IsZero() || b.IsZero()) return !a.IsZero() <=> !b.IsZero();
    // Different top bits decide at once; otherwise the shifts differ by less than the lengths.
    const std::int64_t aTop = a.BitLength() + aShift;
    const std::int64_t bTop = b.BitLength() + bShift;
    if (aTop != bTop) return aTop <=> bTop;
    // Taking off the smaller shift keeps both remaining shifts from being negative, even when
    // aShift or bShift is. For 3 × 2^4 against 5 × 2^3 both tops are 6, the common shift is 3, and
    // 6 is compared with 5.
    const std::int64_t common = std::min(aShift, bShift);
    BigNatural x = a, y = b;
    x.ShiftLeft(aShift - common);
    y.ShiftLeft(bShift - common);
    return x <=> y;
}

}  // namespace extended
