#include "platform/ProgramPicture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/TempFolder.h"

namespace platform {
namespace {

// A 1 x 1 grey PNG as an encoder writes it: signature, header, data and end chunks.
const std::string kPng = std::string(
    "\x89PNG\r\n\x1a\n"
    "\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55"
    "\x00\x00\x00\x0aIDAT\x78\x9c\x63\x68\x00\x00\x00\x82\x00\x81\x77\xcd\x72\xb6"
    "\x00\x00\x00\x00IEND\xae\x42\x60\x82", 8 + 25 + 22 + 12);

TEST(ProgramPicture, MarkIsAValidTextChunkAfterTheHeader) {
    const std::string marked = markedAsProgramPicture(kPng);
    EXPECT_TRUE(isProgramPicture(marked));
    EXPECT_FALSE(isProgramPicture(kPng));
    // Length 15, "tEXt", "Software\0Stravo", then the CRC-32 of type and data (computed independently).
    EXPECT_EQ(marked.substr(33, 4 + 4 + 15 + 4),
              std::string("\x00\x00\x00\x0ftEXtSoftware\x00Stravo", 23) + std::string("\x7b\x1f\x08\x74", 4));
    EXPECT_EQ(marked.substr(0, 33) + marked.substr(33 + 27), kPng);
    EXPECT_EQ(markedAsProgramPicture(marked), marked);           // marked once
    EXPECT_EQ(markedAsProgramPicture("not a png"), "not a png");  // anything else as given
}

TEST(ProgramPicture, OnlyAMissingPathOrTheProgramsOwnPictureMayBeReplaced) {
    testsupport::TempFolder dir;
    const std::string folder = dir.path().string();
    auto file = [&](const std::string& name, const std::string& bytes) { return dir.write(name, bytes).string(); };
    EXPECT_EQ(pictureTargetProblem(folder + "/new.png"), "");
    EXPECT_EQ(pictureTargetProblem(file("own.png", markedAsProgramPicture(kPng))), "");
    for (const std::string& path : {file("model.svx", "CORVANE STRAVO VERSION 4.0 INPUT FILE\r\n"), file("other.png", kPng),
                                    file("empty.png", ""), file("cut.png", markedAsProgramPicture(kPng).substr(0, 40)),
                                    folder}) {
        const std::string problem = pictureTargetProblem(path);
        EXPECT_NE(problem.find("'" + path + "' exists and is not a picture this program wrote"), std::string::npos)
            << path;
    }
    std::filesystem::create_symlink(file("target.png", markedAsProgramPicture(kPng)), folder + "/link.png");
    EXPECT_NE(pictureTargetProblem(folder + "/link.png"), "");
}

}  // namespace
}  // namespace platform
