#pragma once

#include <boost/describe/class.hpp>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// One gift of a mail.
struct EmailItemAttachment {
    std::string configId;
    int count = 0;
    int resType = 0;
    BOOST_DESCRIBE_CLASS(EmailItemAttachment, (), (configId, count, resType), (), ())
};

/// A mail, as the server sends it and the save keeps it. Times are Unix seconds.
struct EmailItem {
    int id = 0;
    std::string title;
    std::string subtitle;
    std::string content;
    int is_top = 0;
    int64_t create_time = 0;
    int64_t expire_time = 0;
    std::vector<EmailItemAttachment> attachment;
    bool is_new = false;
    bool is_draw = false;
    std::string otherData;
    BOOST_DESCRIBE_CLASS(EmailItem, (),
                         (id, title, subtitle, content, is_top, create_time, expire_time, attachment, is_new, is_draw,
                          otherData),
                         (), ())
};

}  // namespace Vorna
