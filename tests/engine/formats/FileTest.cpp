/*
 * Exercises the file helpers in a real temporary folder, and the XML reader and writer on short
 * texts. The file tests share a fixture with one save path and the .tmp companion beside it; they
 * write, damage or remove one of the two, then check the status or the payload read back. Writes
 * that must fail run in child processes, which keeps their limits and signals out of the test
 * process.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <tuple>

#include "tests/support/process/Process.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/XML.h"

namespace {

using namespace VornaEngine;
using namespace testing;
using platform::toBytes;
using Status = FileReadResult::Status;

class Files : public Test {
protected:
    // The switch is global, so a test that turned it on would otherwise change the format for the
    // tests after it.
    ~Files() override { VornaSetting::fileReadWriteUseSafe = false; }

    std::string payload() const {
        const auto stream = FileUtils::readFileForBytesReadStreamSafe(path);
        return stream->readUTFBytes(stream->bytesAvailable());
    }

    /// Runs in a child process. The system stops the write partway, as a full disk would.
    [[noreturn]] void writeTooMuch(void (*onSignal)(int)) const {
        // The 5000 byte write below runs into the limit of 1000 bytes; the core limit of zero
        // keeps a killed child from leaving a dump.
        const rlimit noCore{0, 0}, limit{1000, 1000};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
        // EXPECT_EXIT matches its pattern against the child's stderr, so the error has to reach
        // the console.
        VornaSetting::needLog = VornaSetting::logNeedConsole = true;
        std::_Exit(FileUtils::writeFileForBytesSafe(path, Bytes(5000, 'x')) ? 0 : 1);
    }

    testing_support::TemporaryFolder folder;
    const std::string path = folder / "player/save.bin";
    const std::string companion = path + ".tmp";
};

TEST_F(Files, AWriteThatFailsOrIsKilledLeavesTheOldFileWhole) {
    ASSERT_TRUE(FileUtils::writeFileForUTF(path, "old"));
    // With the signal ignored, the write call itself fails, so the function can report it and
    // remove the companion.
    EXPECT_EXIT(writeTooMuch(SIG_IGN), ExitedWithCode(1), "cannot write .*save.bin");
    EXPECT_EQ(payload(), "old");
    EXPECT_FALSE(FileUtils::fileExists(companion));

    // The default action kills the child in the middle of the write. The next write has to succeed
    // whatever was left beside the file.
    EXPECT_EXIT(writeTooMuch(SIG_DFL), KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(payload(), "old");
    EXPECT_TRUE(FileUtils::writeFileForUTF(path, "new"));
    EXPECT_EQ(payload(), "new");
    EXPECT_FALSE(FileUtils::writeFileForUTF(path + "/below-a-file", ""));
}

TEST_F(Files, OnlyAMissingFileFallsBackToItsCompanion) {
    EXPECT_EQ(FileUtils::readFileSafe(path).status, Status::Missing);
    FileUtils::writeFileForUTF(companion, "spare");
    EXPECT_EQ(payload(), "spare");

    // A folder at the path exists but cannot be read as a file, and the companion that is still
    // there must not hide that.
    std::filesystem::create_directory(path);
    EXPECT_EQ(FileUtils::readFileSafe(path).status, Status::Unreadable);
    std::filesystem::remove(path);

    platform::writeFile(folder / "empty", {});
    FileUtils::renameFile(folder / "empty", path);
    EXPECT_EQ(payload(), "");
    EXPECT_TRUE(FileUtils::deleteFileSafe(path));
    // Missing also shows that the companion went with the file: a leftover one would be read
    // instead.
    EXPECT_EQ(FileUtils::readFileSafe(path).status, Status::Missing);
}

TEST_F(Files, TheCheckedFormatNoticesDamage) {
    VornaSetting::fileReadWriteUseSafe = true;
    FileUtils::writeFileForBytesSafe(path, toBytes("abc"));
    const Bytes good = FileUtils::readFileForBytes(path).value();
    EXPECT_EQ(BytesUtils::bytesToString(good), "000000030000d702616263");

    // Each of the 11 positions gives two damaged versions: the lowest bit of that byte flipped,
    // and the file cut to the i bytes before it, which is an empty file at i = 0.
    for (size_t i = 0; i < good.size(); ++i) {
        Bytes flipped = good;
        flipped[i] ^= 1;
        for (const ByteSpan damaged : {ByteSpan(flipped), ByteSpan(good).first(i)}) {
            FileUtils::writeFileForBytes(path, damaged);
            EXPECT_EQ(FileUtils::readFileSafe(path).status, Status::Unreadable) << i;
        }
    }
    // The file at the path is still the damaged one of the last round; a companion that passes the
    // check supplies the payload.
    FileUtils::writeFileForBytes(companion, good);
    EXPECT_EQ(payload(), "abc");
}

TEST_F(Files, ListingsAndPathForms) {
    for (const char* name : {"a.png", "b.png", "c.txt", ".DS_Store", "sub/d.png"}) {
        FileUtils::writeFileForUTF(folder / name, "");
    }
    EXPECT_THAT(FileUtils::getFileList(folder.path(), "png"), ElementsAre(folder / "a.png", folder / "b.png"));
    EXPECT_THAT(FileUtils::getDeepFileMutipleList(folder.path(), {"txt", "png"}),
                ElementsAre(folder / "c.txt", folder / "sub/d.png", folder / "b.png", folder / "a.png"));
    EXPECT_THAT(FileUtils::getDeepFileListForIgnore(folder.path(), {"png"}), ElementsAre(folder / "c.txt"));
    FileUtils::clearDir(folder.path());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    EXPECT_EQ(FileUtils::getFileExName("a.b.PNG"), "png");
    EXPECT_EQ(FileUtils::getFileDicName("b/c.txt"), "b");
    EXPECT_EQ(FileUtils::getBundleResourcePath("Assets/source/ui/x.png"), "ui/x.png");
    EXPECT_EQ(FileUtils::getBundleResourceUseName("/UI/Main.png"), "assets/source/ui/main.png");
}

TEST(Xml, ReadsTheFirstNodeAndWritesItBack) {
    const auto xml = XML::readXMLByString(" \n<a x='1'>text<!-- c --><b n='&lt;'/><b/></a>\t");
    EXPECT_TRUE(xml->getPropertyInt("x") == 1 && xml->getPropertyInt("y") == 0 && !xml->value());
    // The first b has n="<" and the second has no n at all. An absent attribute compares equal to
    // "", so the second one gets the value.
    xml->getChildrenByNameAndPropertyOne("b", "n", "")->setValue("v");
    xml->setValue(" \t");
    EXPECT_EQ(xml->ToString(), "<a x=\"1\">\n  <b n=\"&lt;\"/>\n  <b>v</b>\n</a>\n");

    // A text that does not begin with its root element gives what comes first, with nothing under it.
    struct Case {
        std::string_view text, name, value;
    };
    for (const auto& [text, name, value] :
         {Case{"<?xml version='1.0' encoding='UTF-8'?><a><b/></a>", "xml", R"(version="1.0" encoding="UTF-8")"},
          Case{"<!-- made by hand --><a><b/></a>", "#comment", " made by hand "},
          Case{"<?layout flat?><a><b/></a>", "layout", "flat"}}) {
        const auto first = XML::readXMLByString(text);
        EXPECT_EQ(std::tuple(first->name(), first->value().value_or("none"), first->children().size()),
                  std::tuple(name, value, size_t{0}))
            << text;
    }
}

TEST(Xml, RefusesWhatIsNotWellFormedOrEndlesslyDeep) {
    std::string opening, closing;
    // At 100,000 levels the reader has to stop with an error of its own before the recursion uses
    // up the stack.
    for (int i = 0; i < 100'000; ++i) opening += "<a>", closing += "</a>";
    for (const std::string& text :
         std::vector<std::string>{"", "<a>", "<a></b>", "<a/><b/>", "text<a/>", "<a/>text", "<![CDATA[x]]><a/>",
                                  "<a/><?xml version='1.0'?>", opening + closing}) {
        EXPECT_THAT([&] { XML::readXMLByString(text); }, ThrowsMessage<std::runtime_error>(StartsWith("bad XML")));
    }
}

}  // namespace
