/*
 * Fills a player record so that none of its references to system records is null, keeping those
 * already there.
 */
#include "vorna-data/save/PlayerData.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/Guid.h"

namespace Vorna {

SDUserData::SDUserData() : uuid(Guid::newText()), registerTime(DateControl::getCurrentTimeMillis()) {}

PlayerData::PlayerData() { makeMissingRecords(); }

void PlayerData::makeMissingRecords() {
    const auto ensure = []<class Record>(Ref<Record>& record) {
        if (!record) record = make<Record>();
    };
    // `mod_public` alone leaves out inherited members, so `syncData` needs its own call below.
    boost::mp11::mp_for_each<boost::describe::describe_members<PlayerData, boost::describe::mod_public>>(
        [&](auto member) { ensure(this->*member.pointer); });
    ensure(syncData);
    // Comes after the walk, which guarantees `email`.
    if (!email->emailMap) email->emailMap = make<SDEmailData::Mails>();
}

}  // namespace Vorna
