/*
 * Checks that a save writes the player's record as it stood when the save was taken, while the
 * game keeps changing it, and that the mailbox is shared with the save until a change copies it.
 * The main thread plays rounds of mailbox and bag edits while the IO thread is held back, then the
 * file is compared byte for byte with the record serialised beforehand. The mailbox is also
 * compared by pointer, to tell a shared one from a copied one. Each save is followed by a wait for
 * idle threads before its file is read.
 */
#include <future>

#include "tests/support/game/RunningGame.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/mail/EmailSystem.h"

namespace Vorna {

namespace {

platform::Bytes savedFile() { return platform::readFile(GameOfflineControl::getSavePath(3, false)).value(); }

Ref<PlayerData> savedRecord() {
    return JsonMapper::ToObject<PlayerData>(GameOfflineControl::decodeSaveData(savedFile()).data);
}

/// What a player does to the mailbox and the bag in a while: reads and claims mails, gets new ones, loses old ones.
void play(int round) {
    // The loop edits mails in place; removing and adding come after it, so no mail joins or leaves
    // the mailbox while it is being walked. Every mail present is marked read before the new one
    // arrives.
    for (const auto& mail : EmailSystemUtils::getAllEmails()) {
        if (mail->id % 7 == round % 7) EmailSystemUtils::editEmail(mail->id)->is_draw = true;
        if (mail->is_new) EmailSystemUtils::editEmail(mail->id)->is_new = false;
    }
    EmailSystemUtils::removeEmail(EmailSystemUtils::getMinShopProductEmailID());
    // One mail goes and one comes in each round, so the size of the mailbox stays the same however
    // many rounds are played.
    EmailSystemUtils::addEmail(fmt::format("第{}封", round), "又一封");
    BagSystemUtils::addItem(1101, 1);
    ++GPlayer::data->bag->count;
}

TEST_F(RunningGame, ASaveWritesTheRecordAsItWasTakenWhileTheGameGoesOnChangingIt) {
    for (int i = 0; i < 300; ++i) EmailSystemUtils::addEmail(fmt::format("信{}", i), std::string(200, 'x'));
    const int mails = GPlayer::data->email->emailMap->size();
    ThreadControl::waitUntilIdle();
    // Taken right before saveOnce with no change between, so these bytes are what the file must
    // hold.
    const platform::Bytes taken = GameOfflineControl::serialise();

    // The IO thread waits until the game has changed the record, and writes while it goes on changing it.
    std::promise<void> held;
    ThreadControl::addIOFunc([gate = held.get_future().share()] { gate.wait(); });
    GameC::offline->saveOnce();
    // Twenty rounds pass before the gate opens and forty after it. A save that read the live
    // record would pick up some of them, and the file would differ from the bytes taken.
    for (int round = 0; round < 20; ++round) play(round);
    held.set_value();
    for (int round = 20; round < 60; ++round) play(round);
    ThreadControl::waitUntilIdle();
    EXPECT_EQ(savedFile(), taken) << "the same bytes as the record gave on the main thread, when the save was taken";

    const platform::Bytes changed = GameOfflineControl::serialise();
    // If the rounds had changed nothing, the second comparison would pass without proving
    // anything.
    ASSERT_NE(changed, taken);
    GameC::offline->saveOnce();
    ThreadControl::waitUntilIdle();
    EXPECT_EQ(savedFile(), changed) << "nothing changed during the last save is lost by the next";
    const Ref<PlayerData> saved = savedRecord();
    EXPECT_EQ(saved->bag->count, GPlayer::data->bag->count);
    EXPECT_EQ(saved->email->emailMap->size(), mails);
    int unread = 0;
    saved->email->emailMap->forEach([&](int, const CopyOnWrite<EmailItem>& mail) { unread += mail->is_new; });
    // Each round marks all older mails read and then adds one, so just the newest is still new.
    EXPECT_EQ(unread, 1) << "the mail of the last round";
}

TEST_F(RunningGame, ReadingTheMailboxAfterASaveSharesItAndOnlyAChangeCopiesIt) {
    for (int i = 0; i < 3; ++i) EmailSystemUtils::addEmail(fmt::format("信{}", i), "读");
    ThreadControl::waitUntilIdle();
    GameC::offline->saveOnce();
    // Keeps the mailbox that was current at the save, so the later comparisons are between
    // pointers and not contents.
    const Ref<const SDEmailData::Mails> saved = GPlayer::data->email->emailMap.get();
    const int mails = saved->size();
    EXPECT_GE(mails, 3);
    EXPECT_EQ(std::ssize(EmailSystemUtils::getAllEmails()), mails);
    EXPECT_EQ(EmailSystemUtils::getValidEmailCount(), mails);
    EXPECT_LT(EmailSystemUtils::getMinShopProductEmailID(), 0);
    EXPECT_EQ(GPlayer::data->email->emailMap.get(), saved) << "a read copies nothing";
    EmailSystemUtils::addEmail("又一封", "改");
    EXPECT_NE(GPlayer::data->email->emailMap.get(), saved) << "a change leaves the saved mailbox as it was";
    EXPECT_EQ(saved->size(), mails);
    ThreadControl::waitUntilIdle();
}

}  // namespace

TEST_F(RunningGame, AMailGivenOutBeforeASaveIsShownAsTheMailboxHoldsItAfterwards) {
    EmailSystemUtils::addEmail("旧信", "读");
    const int id = EmailSystemUtils::getMinShopProductEmailID();
    const Ref<const EmailItem> given = EmailSystemUtils::getEmailByID(id);
    ThreadControl::waitUntilIdle();
    GameC::offline->saveOnce();
    // The save shares the mail, so editing replaces it in the mailbox with a changed copy, and the
    // reference fetched earlier keeps its old value. Looking it up again through current gives the
    // new one.
    EmailSystemUtils::editEmail(id)->is_draw = true;
    EXPECT_FALSE(given->is_draw) << "the copy that the save holds";
    EXPECT_TRUE(EmailSystemUtils::current(given)->is_draw);
    EmailSystemUtils::removeEmail(id);
    EXPECT_EQ(EmailSystemUtils::current(given), given) << "a mail that has left the mailbox shows as it was given";
    ThreadControl::waitUntilIdle();
}

}  // namespace Vorna
