#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Vorna {

/// The outcome of a service or SDK call; code 0 is success.
struct ResultData {
    int code = 0;
    std::string message;
    BOOST_DESCRIBE_CLASS(ResultData, (), (code, message), (), ())

    static const ResultData OK;

    std::string toString() const { return "code:" + std::to_string(code) + " msg:" + message; }
};

inline const ResultData ResultData::OK{};

}  // namespace Vorna
