/*
 * Stores the tutorial's present step in the save and passes requests and changes on as events.
 */
#include "vorna-system/teach/TeachSystem.h"

namespace Vorna {

void TeachSystem::onRegist() {
    IBSystem::onRegist();
    saveData->teachIndex = 1;
}

void TeachSystemUtils::showTeach(int id) { announceId<EventShowTeachData>(id); }

void TeachSystemUtils::setCurTeach(int index) {
    // Stored before the event goes out, so handlers that ask for the present step get the new one.
    const int left = std::exchange(GPlayer::data->teach->teachIndex, index);
    announce<EventSetTeachIDData>([&](auto& event) {
        event.oldid = left;
        event.id = index;
    });
}

}  // namespace Vorna
