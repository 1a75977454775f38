#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Vorna {

/// An account of the publisher's SDK. The member names, `avator` too, are those of the save and the server.
struct NativeUser {
    /// Held in memory and sent to the server, but written to the save as empty text.
    std::string accessToken;
    std::string avator;
    std::string name;
    std::string openID;
    BOOST_DESCRIBE_CLASS(NativeUser, (), (accessToken, avator, name, openID), (), ())
};

}  // namespace Vorna
