#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Vorna {

/// The outcome of a service or SDK call; code `OK` is success.
struct ResultData {
    int code = OK;
    std::string message;
    BOOST_DESCRIBE_CLASS(ResultData, (), (code, message), (), ())

    static constexpr int OK = 0;

    std::string toString() const { return "code:" + std::to_string(code) + " msg:" + message; }
};

}  // namespace Vorna
