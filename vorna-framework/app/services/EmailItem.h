#pragma once

#include <boost/describe/class.hpp>

#include "vorna-framework/engine/core/Prelude.h"

#include <optional>
#include <vector>

namespace Vorna {

/// One gift of a mail.
struct EmailItemAttachment {
    std::string configId;
    int count = 0;
    int resType = 0;
    BOOST_DESCRIBE_CLASS(EmailItemAttachment, (), (configId, count, resType), (), ())
};

/// A mail, as the server sends it and the save keeps it, nulls included. Times are Unix seconds.
struct EmailItem {
    /// A gift that is null is shown and paid as none.
    using Attachments = std::vector<std::optional<EmailItemAttachment>>;

    int id = 0;
    std::optional<std::string> title = "";
    std::optional<std::string> subtitle = "";
    std::optional<std::string> content = "";
    int is_top = 0;
    int64_t create_time = 0;
    int64_t expire_time = 0;
    std::optional<Attachments> attachment;  ///< none for a mail that comes without, as a purchase mail does
    bool is_new = false;
    bool is_draw = false;
    std::optional<std::string> otherData;  ///< a purchase mail's token
    BOOST_DESCRIBE_CLASS(EmailItem, (),
                         (id, title, subtitle, content, is_top, create_time, expire_time, attachment, is_new, is_draw,
                          otherData),
                         (), ())
};

}  // namespace Vorna
