// The Model Data window on a real display: on its first showing its sections fill the window, not the tiny size the
// toolkit gives a child window before it is placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/ProgramTestFolders.h"
#include "files/Model.h"
#include "app/window/ProgramWindow.h"
#include "app/window/ProgramWindowTesting.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/modeldata/InputForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/workspace/IconPictures.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace testing = platform::desktop::testing;

// The program on the bundled gas network, with its tool layout beside it as installed or without one (the window-layout
// tool then never enables, so the window is arranged only as it is activated, at the size it has then).
class ModelDataWindow : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
        fs::create_directories(folder_.path() / "models");
        const fs::path model = folder_.path() / "models" / "gas_network.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model, fs::copy_options::overwrite_existing);
        if (GetParam())
            for (const char* file : {"Stravo4.tb", "Stravo4.dat"})
                fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / file, folder_.path() / "program" / file,
                              fs::copy_options::overwrite_existing);
        closeTheTipOfTheDayWhenItShows();
        ASSERT_TRUE(OpenProgramWindow(OpenModel(), {model.string()}));
        main_ = SHELL::MainWindow();
        ASSERT_NE(main_, nullptr);
        testing::settleScreen();
    }
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err_);
        platform::canvas::setPictureNames(previousNames_);
    }

    ProgramTestFolders folder_{"stravo-modeldata"};
    MDI_Form* main_ = nullptr;
    std::ostringstream err_;

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

TEST_P(ModelDataWindow, ShownTheFirstTimeItsSectionsFillTheWindow) {
    auto* window = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::ModelData));
    ASSERT_NE(window, nullptr);
    // As the Window menu brings it forward.
    window->Show();
    main_->MNU_WindowPrimary(static_cast<int16_t>(PrimaryWindow::ModelData));
    testing::settleScreen();
    platform::desktop::settleFor(100);
    testing::keepForReview(testing::screenPictureOf(*window), GetParam() ? "model-data-first-show" : "model-data-first-show-no-tools");

    const testing::ScreenRect client = testing::clientRectOf(*window);
    ASSERT_GT(client.width, 300);
    ASSERT_GT(client.height, 200);
    // The three sections' tab strips stand one below the other, each as wide as the window less its margins.
    for (const platform::ui::TabStrip* strip : {&window->TBS_MDGeneral, &window->TBS_MDPipes, &window->TBS_MDJunctions}) {
        const testing::ScreenRect r = testing::screenRectOf(*strip);
        EXPECT_GE(r.width, client.width * 9 / 10) << strip->name() << " is " << r.width << " of " << client.width;
        EXPECT_GE(r.x, client.x);
        EXPECT_LE(r.x + r.width, client.x + client.width);
    }
    // They share the window's height: the last section starts below its middle, and each section's content fills
    // its third.
    EXPECT_GE(testing::screenRectOf(window->TBS_MDJunctions).y, client.y + client.height / 2);
    for (const platform::ui::Control* content : {static_cast<const platform::ui::Control*>(&window->LST_GeneralInput),
                                                 static_cast<const platform::ui::Control*>(&window->GRD_PipeInput)}) {
        const testing::ScreenRect r = testing::screenRectOf(*content);
        EXPECT_GE(r.width, client.width * 9 / 10) << content->name();
        EXPECT_GE(r.height, client.height / 5) << content->name() << " is " << r.height << " of " << client.height;
        EXPECT_LE(r.y + r.height, client.y + client.height) << content->name();
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheToolLayout, ModelDataWindow, ::testing::Bool());

}  // namespace
}  // namespace StartUp
