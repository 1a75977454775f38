#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace VornaEngine {

/// A signed integer of any size, for currencies and prices. Every built-in integer converts to it. Division cuts
/// toward zero, and division by zero throws `std::domain_error`.
class BigInteger {
public:
    BigInteger() noexcept;
    template <std::signed_integral T>
    BigInteger(T value) : BigInteger() {
        assign(static_cast<int64_t>(value));
    }
    template <std::unsigned_integral T>
    BigInteger(T value) : BigInteger() {
        assign(static_cast<uint64_t>(value));
    }

    /// Drops the fraction; throws `std::domain_error` for a value that is not finite.
    explicit BigInteger(double value);

    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    /// Decimal digits with an optional sign, and optional white space around them.
    static std::optional<BigInteger> tryParse(std::string_view text);
    /// Throws `std::invalid_argument` for what `tryParse` refuses.
    static BigInteger parse(std::string_view text);

    /// Throws `std::domain_error` for a negative exponent.
    static BigInteger pow(const BigInteger& base, int exponent);
    BigInteger abs() const;

    /// -1, 0 or 1.
    int sign() const;
    bool isZero() const { return sign() == 0; }

    std::string toString() const;

    // The narrowing conversions stop at the limits of their type.
    int toInt() const;
    int64_t toLong() const;
    double toDouble() const;
    float toFloat() const;

    explicit operator bool() const { return !isZero(); }
    explicit operator int() const { return toInt(); }
    explicit operator int64_t() const { return toLong(); }
    explicit operator double() const { return toDouble(); }
    explicit operator float() const { return toFloat(); }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }
    BigInteger operator-() const;

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return a.compare(b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    struct Number;

    Number* number();
    const Number* number() const;
    void assign(int64_t value);
    void assign(uint64_t value);
    int compare(const BigInteger& other) const;

    /// Room for the library's number, so that its header stays out of this one.
    alignas(void*) std::byte _storage[2 * sizeof(int) + sizeof(void*)];
};

}  // namespace VornaEngine
