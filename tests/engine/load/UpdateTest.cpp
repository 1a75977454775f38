/*
 * Follows resource updates over several starts of the program, with a shipped package at version
 * 1, a newer version on a local server and a data folder that keeps downloads between starts. Each
 * start runs in a forked child, so its engine state ends with it and the disk carries the result
 * over, while settings changed in the parent are inherited by the next child. Within a run the
 * usual order is to fetch the record, merge it, download, and then load the texts to see which
 * copy was used.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/load/Package.h"
#include "tests/support/framework/FolderServer.h"
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-platform/engine/Application.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using Control = ResourceInfoControl;
using State = ResourceSaveStateType;

class Updates : public FrameworkTest {
protected:
    void SetUp() override {
        VornaSetting::localLoadWithOutBundle = false;
        VornaGlobal::cdnSourcePath = server.url;
        Control::channel = "shop";
        shipped.addBundle(10, "a");
        shipped.addBundle(20, "b");
        shipped.addBundle(30, "c");
        shipped.finish();
    }

    // Mirrors the address the client asks for: channel, platform, then resource_ and the version.
    std::string serverFolder(int version) const {
        return folder / fmt::format("server/shop/windows/resource_{}", version);
    }
    std::string cached(const std::string& name) const { return folder / ("data/resource/" + name); }

    /// Version 2 on the server: "a" and "b" have changed.
    Package publish() {
        Package update = shipped.next(serverFolder(2));
        update.writeBundle("a", "second a");
        update.writeBundle("b", "second b");
        update.finish();
        return update;
    }

    /// One run of the program, in a process of its own, up to the reconciled version record and then `rest`.
    void run(const std::function<void()>& rest) {
        // Output still buffered would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const bool finished = contain("a run", [&] {
                boot();
                bool loaded = false;
                Control::loadVersion([&] { loaded = true; }, [] { FAIL() << "no package record"; });
                // A broken record can end the program instead of calling back, so either outcome
                // stops the wait and rest can check which it was.
                ASSERT_TRUE(runUntil([&] { return loaded || VornaSetup::exited(); }));
                rest();
                frame();
            });
            std::fflush(nullptr);
            // Failed expectations in the child are unknown to the parent's test, so they travel as
            // the exit status. _exit skips the exit handlers and static destructors inherited from
            // the test program.
            _exit(finished && !HasFailure() && platform::faultCount() == 0 ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }

    static Ref<VersionSaveData> fetchRecord(int version) {
        // The optional tells no answer yet from an answer that is null, which is how a refused
        // record arrives.
        std::optional<Ref<VersionSaveData>> record;
        Control::loadCDNVersion(version, [&](const Ref<VersionSaveData>& fetched) { record = fetched; });
        EXPECT_TRUE(runUntil([&] { return record.has_value(); }));
        return record.value();
    }

    /// Whether the download ended.
    static bool download(int maxFrames = 2000) {
        // Shared with the callback, because a download that outlasts maxFrames goes on after this
        // function returns.
        const auto ends = make<int>(0);
        int64_t progress = 0;
        Control::preDownLoad();
        Control::doDownload([ends] { ++*ends; });
        const auto ended = [&] {
            if (*ends == 0) {
                // Progress may not fall back or pass the total while the download is running.
                EXPECT_THAT(Control::getCurrentLoadSize(), AllOf(Ge(progress), Le(Control::getNeedLoadSize())));
            }
            progress = Control::getCurrentLoadSize();
            return *ends > 0;
        };
        return runUntil(ended, maxFrames) && *ends == 1;
    }

    /// The texts of the assets "a", "b" and "c", loaded as the game would.
    static std::string texts() {
        const std::vector ids = {11, 21, 31};
        bool loaded = false;
        Control::loadBundleInfo([&] { LoadControl::loadList(ids, [&] { loaded = true; }); });
        EXPECT_TRUE(runUntil([&] { return loaded; }));
        std::string all;
        for (const int id : ids)
            all += fmt::format("{};", LoadControl::getEngineObjectByType<platform::BytesAsset>(id)->text());
        return all;
    }

    FolderServer server{folder / "server"};
    Package shipped{folder / "package", 1};
};

TEST_F(Updates, ANewerVersionIsDownloadedUsedAndKept) {
    Package update = publish();
    for (int i = 0; i < 10; ++i)
        update.write(fmt::format("new/{}.bin", i), Bytes(1000, i), ResourceSaveType::InPersistentAsset);
    update.finish();
    run([&] {
        const Ref<VersionSaveData> record = fetchRecord(2);
        VersionReData count;
        Control::countNewVersionSize(record, count);
        Control::mergeVersion(record);
        // The ten new files of 1000 bytes each make up the 10,000.
        EXPECT_EQ(Control::preDownLoad(), count.size + 10'000) << "files that are new are fetched but not counted";
        EXPECT_TRUE(download());
        EXPECT_EQ(texts(), "second a;second b;first c;");
    });
    EXPECT_EQ(platform::readFile(cached("a.bundle")), platform::readFile(update.path("a.bundle")));
    // c did not change, so it is still read from the package and has no downloaded copy.
    EXPECT_FALSE(FileUtils::fileExists(cached("c.bundle")));

    // The next child inherits the empty address, so it has to manage with what the first run left
    // on disk.
    VornaGlobal::cdnSourcePath = "";
    run([] {
        EXPECT_EQ(Control::preDownLoad(), 0);
        EXPECT_TRUE(download()) << "an empty download ends once";
        EXPECT_EQ(texts(), "second a;second b;first c;");
    });
}

TEST_F(Updates, AnInterruptedDownloadIsFinishedOnTheNextStart) {
    const Package update = publish();
    // While this marker file exists the bundle does not come through, and the repeated io error
    // shows the client trying again without ending the download.
    platform::writeFile(update.path("b.bundle.cut"), {});
    run([&] {
        Control::mergeVersion(fetchRecord(2));
        EXPECT_FALSE(download(300));
        EXPECT_GE(logged("io出错:,1,b.bundle"), 2);
    });
    EXPECT_FALSE(FileUtils::fileExists(cached("b.bundle")));

    FileUtils::deleteFile(update.path("b.bundle.cut"));
    run([&] {
        // No new merge is needed: the merged record was kept, and so were the files that did
        // arrive, which leaves b's size as the whole remainder.
        EXPECT_EQ(Control::preDownLoad(), update.record.resourceDic.get("b.bundle")->size);
        EXPECT_TRUE(download());
        EXPECT_EQ(texts(), "second a;second b;first c;");
    });
}

TEST_F(Updates, AFileOfTheWrongSizeIsNotKept) {
    const Package update = publish();
    const Bytes whole = *platform::readFile(update.path("a.bundle"));
    platform::writeFile(update.path("a.bundle"), platform::toBytes("<html>log in first</html>"));
    run([&] {
        Control::mergeVersion(fetchRecord(2));
        // Few enough frames for a single failed attempt, hence the exact count below.
        EXPECT_FALSE(download(20));
        EXPECT_EQ(logged("加载不完整:,a.bundle"), 1);
        EXPECT_FALSE(FileUtils::fileExists(cached("a.bundle")));
        // The download from above is still running and picks up the restored file by itself.
        platform::writeFile(update.path("a.bundle"), whole);
        EXPECT_TRUE(runUntil([&] { return platform::readFile(cached("a.bundle")) == whole; }));
    });
}

TEST_F(Updates, ARecordWithAnUnsafeNameIsRefusedAndWritesNothing) {
    // This is where resource_2/../x leads. It is four bytes long, as the record entries claim, so
    // a client that followed the name would find a matching file.
    platform::writeFile(folder / "server/shop/windows/x", platform::toBytes("evil"));
    run([&] {
        for (const std::string& name :
             {std::string("../x"), {"a/../../x"}, {".."}, {"/x"}, {"a\\x"}, {"a\0x", 3}, {}}) {
            Package update = shipped.next(serverFolder(2));
            update.record.add({name, 4, 2});
            update.finish();
            const Ref<VersionSaveData> record = fetchRecord(2);
            EXPECT_FALSE(record) << name;
            // record is null here. Merging it must change nothing, so the download has nothing to
            // fetch and ends.
            Control::mergeVersion(record);
            EXPECT_TRUE(download());
        }
        EXPECT_EQ(texts(), "first a;first b;first c;");
    });
    EXPECT_THAT(FileUtils::getDeepFileList(folder / "data"), ElementsAre(cached("versionInfo.bin")));
}

TEST_F(Updates, AMissingCopyIsFetchedWithinItsLoadAndCountsOnlyOnceItIsWritten) {
    publish();
    run([] {
        Control::mergeVersion(fetchRecord(2));
        EXPECT_TRUE(download());
    });
    platform::writeFile(cached("a.bundle"), platform::toBytes("damaged"));
    FileUtils::deleteFile(cached("b.bundle"));
    // Turns b.bundle.tmp into a folder, which blocks writing the copy: b still loads from the
    // fetched bytes but is not marked as downloaded.
    platform::writeFile(cached("b.bundle.tmp/in the way"), {});
    run([] {
        EXPECT_EQ(texts(), "second a;second b;first c;");
        EXPECT_EQ(Control::getResourceSaveData("a.bundle")->state, State::Downloaded);
        EXPECT_EQ(Control::getResourceSaveData("b.bundle")->state, State::None);
    });
}

TEST_F(Updates, ANewPackageTakesOverFromOlderDownloads) {
    const Package update = publish();
    run([] {
        Control::mergeVersion(fetchRecord(2));
        EXPECT_TRUE(download());
    });
    Package reinstalled = update.next(folder / "package");
    reinstalled.writeBundle("a", "third a");
    // next carried over b's entry at version 2 but not its file.
    FileUtils::copyFile(update.path("b.bundle"), reinstalled.path("b.bundle"));
    reinstalled.finish();
    VornaGlobal::cdnSourcePath = "";
    run([] { EXPECT_EQ(texts(), "third a;second b;first c;"); });
    // The package's a is at version 3, so the older download is removed.
    EXPECT_FALSE(FileUtils::fileExists(cached("a.bundle")));

    // Development content is rebuilt without a new version number, and a new app starts its numbers again.
    reinstalled.record.isRelease = false;
    reinstalled.writeBundle("a", "rebuilt a");
    reinstalled.addBundle(40, "d");
    reinstalled.finish();
    run([] { EXPECT_EQ(texts(), "rebuilt a;second b;first c;"); });
    // Version 1 is lower than the 3 in use, and the changed appVersion is what lets it win.
    shipped.record.appVersion = 2;
    shipped.finish();
    run([] { EXPECT_EQ(Control::getVersion()->resourceVersion, 1); });
}

TEST_F(Updates, DamagedRecordsNeverHangTheStart) {
    const Bytes record = shipped.record.toFileBytes();
    const Bytes manifest = shipped.manifest.toFileBytes();
    // Tries each cut short of the full length, from 0 bytes to one less than the whole.
    for (size_t length = 0; length < record.size(); ++length) {
        EXPECT_FALSE(VersionSaveData::fromFileBytes(ByteSpan(record).first(length))) << length;
    }
    for (size_t length = 0; length < manifest.size(); ++length) {
        EXPECT_FALSE(BundleManifest::fromFileBytes(ByteSpan(manifest).first(length))) << length;
    }

    // A cut record in the data folder is passed over in favour of the package's.
    platform::writeFile(cached("versionInfo.bin"), ByteSpan(record).first(20));
    run([] { EXPECT_EQ(texts(), "first a;first b;first c;"); });

    // Right length, wrong content: this gets as far as the structure version check and ends the
    // program.
    platform::writeFile(shipped.path("bundleInfo.bin"), Bytes(manifest.size(), 9));
    run([&] {
        Control::loadBundleInfo([] { FAIL(); });
        EXPECT_TRUE(runUntil(&VornaSetup::exited));
        EXPECT_EQ(logged("bundleInfo结构版本检测不对"), 1);
    });

    platform::writeFile(shipped.path("versionInfo.bin"), Bytes(8, 9));
    run([&] { EXPECT_EQ(logged("没有可用的versionInfo数据,请重新打包"), 1); });
}

TEST_F(Updates, PathsFollowThePlatformAndTheBuild) {
    Control::initBase();
    VornaGlobal::cdnSourcePath = "https://cdn";
    SystemControl::platform = platform::RuntimePlatform::Android;
    EXPECT_EQ(Control::getCDNResourcePath("v.bin", 12), "https://cdn/shop/android/resource_12/v.bin");
    // A version of -1 leaves out the resource_ folder.
    EXPECT_EQ(Control::getCDNResourcePath("v.bin", -1), "https://cdn/shop/android/v.bin");
    EXPECT_EQ(Control::getAppPath(3), "https://cdn/shop/android/app_3/game.apk");
    EXPECT_EQ(Control::getPersistentPath("n", true), "file:///" + cached("n"));
    // On Android the package path gets no file prefix even when one is asked for, while the data
    // path does.
    EXPECT_EQ(Control::getStreamingAssetsPath("n", true), folder / "package/n");

    VornaSetting::isRelease = false;
    Control::setIsCommonResourceFunc([](const std::string& name) { return name == "config.bin"; });
    EXPECT_THAT(Control::getStreamingAssetsPath("n"), EndsWith("/../../source/shop/android/n"));
    EXPECT_THAT(Control::getStreamingAssetsPath("config.bin"), EndsWith("/../../source/common/config.bin"));
    SystemControl::platform = 99;
    EXPECT_REPORT(Control::getPlatformName(), "暂未支持的平台类型,99");
}

}  // namespace
