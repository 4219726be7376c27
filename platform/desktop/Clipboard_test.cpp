// The program's clipboard on the system's: a copied picture reaches the system clipboard without any file of a
// predictable name, so nothing planted in the temporary folder can take the picture's bytes.
#include "platform/desktop/Clipboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <wx/clipbrd.h>
#include <wx/wx.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "testsupport/TempFolder.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

TEST(Clipboard, APictureGoesToTheSystemAndNoLinkInTheTemporaryFolderIsWrittenThrough) {
    testsupport::TempFolder folder("stravo-clipboard");
    const fs::path victim = folder.write("victim.txt", "the user's");
    // Where the picture once went on its way to the system clipboard, a name anyone could guess.
    const fs::path guessed = fs::temp_directory_path() / ("stravo-clipboard-" + std::to_string(::getpid()) + ".png");
    fs::remove(guessed);
    fs::create_symlink(victim, guessed);

    canvas::Canvas picture(60 * 15, 40 * 15);
    picture.Line(0, 0, 60 * 15, 40 * 15);
    // The opened desktop follows the program's clipboard: the picture goes to the system's when the program is idle.
    canvas::setClipboardPicture(std::make_shared<const canvas::DisplayList>(picture.snapshot()));
    testing::settleScreen();

    EXPECT_EQ(testsupport::readWholeFile(victim), "the user's");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(guessed)));
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxTheClipboard->Close();
    canvas::setClipboardPicture(nullptr);
    fs::remove(guessed);
}

}  // namespace
}  // namespace platform::desktop
