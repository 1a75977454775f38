/*
 * Wraps a GMP integer that lives inside the object's own byte storage. Each constructor first goes
 * through the default one, so the number is initialised before anything is assigned to it and the
 * destructor can clear it in every case. Arithmetic works in place through the compound operators,
 * and the header builds the binary ones on top of them. Conversions to built-in types stop at the
 * limits of the type instead of wrapping.
 */
#include "vorna-framework/engine/core/BigInteger.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace VornaEngine {

// Defined here so that GMP's type stays inside this file; the header knows only a block of bytes,
// whose size and alignment the default constructor checks at compile time.
struct BigInteger::Number {
    mpz_t z;
};

namespace {

// GMP treats division by zero as a fatal error, so the check has to come before the call.
void requireDivisor(const BigInteger& divisor) {
    if (divisor.isZero()) {
        throw std::domain_error("division of a big integer by zero");
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For text that is all blanks the search gives `npos`, and `min` turns that into removing
    // everything. Below, `npos + 1` wraps to 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

BigInteger::BigInteger() noexcept {
    static_assert(sizeof(Number) <= sizeof(_storage) && alignof(Number) <= alignof(BigInteger));
    mpz_init((new (_storage) Number)->z);
}

// The delegated constructor has already finished, so a throw from here still runs the destructor
// and frees the number. GMP cuts toward zero: -2.9 becomes -2.
BigInteger::BigInteger(double value) : BigInteger() {
    if (!std::isfinite(value)) {
        throw std::domain_error("a big integer cannot hold a number that is not finite");
    }
    mpz_set_d(number()->z, value);
}

BigInteger::BigInteger(const BigInteger& other) : BigInteger() { *this = other; }

BigInteger::BigInteger(BigInteger&& other) noexcept : BigInteger() { *this = std::move(other); }

BigInteger& BigInteger::operator=(const BigInteger& other) {
    if (this != &other) mpz_set(number()->z, other.number()->z);
    return *this;
}

// Swaps instead of freeing, so the source stays a valid number: it holds the target's old value,
// or zero after move construction.
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(number()->z, other.number()->z);
    return *this;
}

BigInteger::~BigInteger() { mpz_clear(number()->z); }

// The bytes are not themselves a `Number`, so `launder` is needed to reach the object that was
// created in them.
BigInteger::Number* BigInteger::number() { return std::launder(reinterpret_cast<Number*>(_storage)); }

const BigInteger::Number* BigInteger::number() const { return std::launder(reinterpret_cast<const Number*>(_storage)); }

// GMP takes a `long` here and an `unsigned long` below, so the full range relies on those types
// having 64 bits.
void BigInteger::assign(int64_t value) { mpz_set_si(number()->z, value); }

void BigInteger::assign(uint64_t value) { mpz_set_ui(number()->z, value); }

std::optional<BigInteger> BigInteger::tryParse(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Stricter than GMP, which would accept blanks between digits. " -42 " passes as the digits 42
    // and is negated at the end, while "- 42" and "+-5" are refused. After this check the
    // conversion cannot fail, so its result is not tested.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    BigInteger result;
    mpz_set_str(result.number()->z, std::string(text).c_str(), 10);
    return negative ? -result : result;
}

BigInteger BigInteger::parse(std::string_view text) {
    if (auto result = tryParse(text)) {
        return *result;
    }
    throw std::invalid_argument("not a whole number: " + std::string(text));
}

BigInteger BigInteger::pow(const BigInteger& base, int exponent) {
    if (exponent < 0) {
        throw std::domain_error("a big integer has no negative power");
    }
    BigInteger result;
    // An exponent of 0 gives 1, for base 0 as well.
    mpz_pow_ui(result.number()->z, base.number()->z, static_cast<unsigned long>(exponent));
    return result;
}

BigInteger BigInteger::abs() const { return sign() < 0 ? -*this : *this; }

int BigInteger::sign() const { return mpz_sgn(number()->z); }

std::string BigInteger::toString() const {
    constexpr size_t signAndTerminator = 2;
    // GMP's digit count leaves out the sign and may be one too high. The buffer is therefore cut
    // at the terminator afterwards: -999 gets 5 or 6 characters and keeps 4.
    std::string text(mpz_sizeinbase(number()->z, 10) + signAndTerminator, '\0');
    mpz_get_str(text.data(), 10, number()->z);
    text.resize(text.find('\0'));
    return text;
}

int BigInteger::toInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped twice: 2^70 first becomes the largest `int64_t`, then the largest `int`.
    return static_cast<int>(std::clamp<int64_t>(toLong(), Limits::min(), Limits::max()));
}

int64_t BigInteger::toLong() const {
    if (mpz_fits_slong_p(number()->z)) {
        return mpz_get_si(number()->z);
    }
    return sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInteger::toDouble() const {
    using Limits = std::numeric_limits<double>;
    // Up to 1024 bits the value is below 2^1024, and GMP cuts toward zero, so the result stays
    // finite. Longer numbers give the largest double with their sign.
    const bool fits = mpz_sizeinbase(number()->z, 2) <= Limits::max_exponent;
    return fits ? mpz_get_d(number()->z) : sign() * Limits::max();
}

float BigInteger::toFloat() const {
    constexpr double limit = std::numeric_limits<float>::max();
    // Clamped before the cast, because converting a double outside the range of float is
    // undefined.
    return static_cast<float>(std::clamp(toDouble(), -limit, limit));
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    // GMP lets the result share storage with its operands, so `a += a` works too.
    mpz_add(number()->z, number()->z, other.number()->z);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(number()->z, number()->z, other.number()->z);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(number()->z, number()->z, other.number()->z);
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    requireDivisor(other);
    mpz_tdiv_q(number()->z, number()->z, other.number()->z);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    requireDivisor(other);
    // The remainder takes the sign of the dividend, to match division toward zero: -7 / 2 is -3
    // and -7 % 2 is -1.
    mpz_tdiv_r(number()->z, number()->z, other.number()->z);
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result.number()->z, number()->z);
    return result;
}

// Only the sign of the result has meaning, so callers compare it with 0.
int BigInteger::compare(const BigInteger& other) const { return mpz_cmp(number()->z, other.number()->z); }

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.toString(); }

}  // namespace VornaEngine
