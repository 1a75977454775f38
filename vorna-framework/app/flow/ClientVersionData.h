#pragma once

#include "vorna-framework/engine/core/DataRecord.h"
#include "vorna-framework/engine/core/VornaDataType.h"

namespace Vorna {

/// The content server's `clientVersion.bin`: which app and resource versions are current, and which still run.
struct ClientVersionData : DataRecord<ClientVersionData> {
    static constexpr int dataID = BaseDataType::ClientVersion;

    int type = 0;
    int currentAppVersion = 0;
    /// An app older than this must be replaced.
    int leastAppVersion = 0;
    /// From this resource version on, updating is optional.
    int leastResourceVersion = 0;
    int currentResourceVersion = 0;
    std::string version;
    BOOST_DESCRIBE_CLASS(ClientVersionData, (),
                         (type, currentAppVersion, leastAppVersion, leastResourceVersion, currentResourceVersion,
                          version),
                         (), ())

    /// The file gives the oldest app version before the newest.
    static constexpr auto wireOrder() {
        return std::tuple(&ClientVersionData::type, &ClientVersionData::leastAppVersion,
                          &ClientVersionData::currentAppVersion, &ClientVersionData::leastResourceVersion,
                          &ClientVersionData::currentResourceVersion, &ClientVersionData::version);
    }
};

}  // namespace Vorna
