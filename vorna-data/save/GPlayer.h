#pragma once

#include <optional>

#include "vorna-data/save/PlayerData.h"
#include "vorna-framework/app/save/Player.h"

namespace Vorna {

/// Holds the one player record, and turns it into the save's payload (compressed JSON) and back.
class GPlayer final : public Player {
public:
    /// Empty until the player has logged in. From then on it and its records are changed in place.
    static Ref<PlayerData> data;

    Ref<PlayerBaseSaveData> getData() override { return data; }
    void initNewPlayer() override;
    /// Throws for a payload that is damaged or that the game cannot play (`SaveCheck`), and then keeps the record that
    /// it had. A payload that holds no record keeps it too, or makes a new one when there is none, and gives false.
    bool loadFromStream(BytesReadStream& stream) override;
    void writeToStream(BytesWriteStream& stream) override;
    /// Takes a snapshot of the record, which shares the mails and copies the rest.
    Callback<void(BytesWriteStream&)> takePayload() override;
};

struct DataUtils {
    /// The device id, once the SDK has reported it.
    static inline std::optional<std::string> udid;
};

}  // namespace Vorna
