#pragma once

#include <boost/describe/class.hpp>
#include <compare>
#include <string>

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// An integer that never lies in memory in plain form: every write mixes it with a new key.
class SafeInt {
public:
    SafeInt() = default;
    SafeInt(int value) { setV(value); }

    int v() const { return decryptCode(); }
    void setV(int value) { _encodeValue = encryptCode(value); }
    operator int() const { return v(); }

    /// Draws and keeps a new key, and gives the value mixed with it.
    int encryptCode(int value);
    int decryptCode() const { return _encodeValue ^ (_curKey << 1); }

    SafeInt& operator++() { return *this = wrapAdd(v(), 1); }
    SafeInt& operator--() { return *this = wrapSub(v(), 1); }
    SafeInt operator++(int) { return std::exchange(*this, wrapAdd(v(), 1)); }
    SafeInt operator--(int) { return std::exchange(*this, wrapSub(v(), 1)); }

    bool Equals(const SafeInt& other) const { return v() == other.v(); }
    int GetHashCode() const { return v(); }
    /// `format` is a number format such as "04" or "x".
    std::string toString(std::string_view format = "") const;

private:
    int _curKey = 0;
    int _encodeValue = 0;

    BOOST_DESCRIBE_CLASS(SafeInt, (), (v, setV), (), ())
};

/// The shared twin of `SafeInt`, held in a `Ref`: all its holders see a change.
class SafeIntObject : public SafeInt {
public:
    SafeIntObject(int value = 0) : SafeInt(value) {}

    BOOST_DESCRIBE_CLASS(SafeIntObject, (SafeInt), (), (), ())
};

/// Two scrambled integers, or one and a plain `int`.
template <class A, class B>
concept SafeOperands = (std::derived_from<A, SafeInt> && (std::derived_from<B, SafeInt> || std::same_as<B, int>)) ||
                       (std::same_as<A, int> && std::derived_from<B, SafeInt>);

template <class A, class B>
requires SafeOperands<A, B> SafeInt operator+(const A& a, const B& b) { return wrapAdd<int>(a, b); }

template <class A, class B>
requires SafeOperands<A, B> SafeInt operator-(const A& a, const B& b) { return wrapSub<int>(a, b); }

template <class A, class B>
requires SafeOperands<A, B> SafeInt operator*(const A& a, const B& b) { return wrapMul<int>(a, b); }

/// A divisor of zero gives zero.
template <class A, class B>
requires SafeOperands<A, B> SafeInt operator/(const A& a, const B& b) {
    const int64_t divisor = static_cast<int>(b);
    return divisor == 0 ? 0 : static_cast<int>(static_cast<int>(a) / divisor);
}

template <std::derived_from<SafeInt> A, std::same_as<float> B>
int operator*(const A& a, const B& b) {
    return toInt(static_cast<float>(a.v()) * b);
}

}  // namespace VornaEngine
