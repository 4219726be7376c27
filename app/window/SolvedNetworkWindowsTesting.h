// What the results-window tests share: the program started on a copy of the bundled gas network and run once with the
// Run command, its primary windows brought forward as the Window menu does, and a profile graph picked in Select
// Graph Data as a person picks it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindow.h"
#include "app/window/ProgramWindowTesting.h"
#include "files/OutputControl.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/workspace/IconPictures.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace StartUp {

// A colour of the program's (0xBBGGRR) as the screen's 0xRRGGBB.
inline std::uint32_t screenRgb(std::uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

class SolvedNetworkWindows : public ::testing::Test {
public:
    void SetUp() override {
        openTheNetwork();
        if (HasFatalFailure()) return;
        runAndViewOutput();
    }
    // The program started on its copy of the network, the Workspace in front.
    void openTheNetwork() {
        namespace fs = std::filesystem;
        namespace testing = platform::desktop::testing;
        complaintsBefore_ = testing::toolkitComplaintCount();
        previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
        fs::create_directories(folder_.path() / "models");
        const fs::path model = folder_.path() / "models" / "gas_network.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model, fs::copy_options::overwrite_existing);
        // The program's own files beside it, as installed: its menus and tools (the Output window's layout command
        // among them) and its databases.
        for (const char* file : {"Stravo4.tb", "Stravo4.dat"})
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / file, folder_.path() / "program" / file, fs::copy_options::overwrite_existing);
        closeTheTipOfTheDayWhenItShows();
        ASSERT_TRUE(OpenProgramWindow(OpenModel(), {model.string()}));
        main_ = SHELL::MainWindow();
        ASSERT_NE(main_, nullptr);
        testing::settleScreen();
    }
    // The Run command; the run ends with its window standing and the person presses View Output.
    void runAndViewOutput() {
        namespace testing = platform::desktop::testing;
        bool viewed = false;
        testing::whenReady([] {
            auto* run = dynamic_cast<IterateForm*>(platform::ui::activeForm());
            return run && run->BTN_ViewOutput.enabled() && testing::screenRectOf(run->BTN_ViewOutput).width > 0;
        }, [&viewed] {
            auto* run = dynamic_cast<IterateForm*>(platform::ui::activeForm());
            const testing::ScreenRect button = testing::screenRectOf(run->BTN_ViewOutput);
            testing::keepForReview(testing::screenPictureOf(*run), "run-window-at-the-end");
            testing::clickAt(button.centerX(), button.centerY());
            viewed = true;
        });
        main_->MNU_AnalysisRun();
        testing::settleScreen();
        ASSERT_TRUE(viewed);
        ASSERT_NE(OpenModel().Files().OutputControl.OutputExists, 0) << "the run gave no output";
    }
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err_);
        platform::canvas::setPictureNames(previousNames_);
    }
    template <class W>
    W& primary(PrimaryWindow code) {
        auto* window = dynamic_cast<W*>(PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(code)));
        if (!window) throw std::runtime_error("no primary window " + std::to_string(static_cast<int>(code)));
        return *window;
    }
    // Shows a primary window as the Window menu brings it forward.
    void bringForward(PrimaryWindow code, platform::ui::Form& window) {
        window.Show();
        main_->MNU_WindowPrimary(static_cast<int16_t>(code));
        platform::desktop::testing::settleScreen();
        platform::desktop::settleFor(100);
    }
    // Pressure along the path of pipes 1 and 2, as a person picks it in Select Graph Data and presses Show.
    void plotPressureAlongAPath(GraphForm& graph) {
        namespace testing = platform::desktop::testing;
        GraphDataForm select(OpenModel(), graph.GRA_Data);
        select.GraphWindow = &graph;
        select.GraphDirections = &graph.LBL_Directions;
        select.Show();
        testing::settleScreen();
        testing::keepForReview(testing::screenPictureOf(select), "select-graph-data");
        // The profile's tab (its caption carries an access key).
        constexpr int kProfileTab = 2;
        ASSERT_NE(select.TAB_Specs.tab(kProfileTab).caption.find("file Along a Flow Path"), std::string::npos);
        if (select.TAB_Specs.currentTab() != kProfileTab) select.TAB_Specs.user().choose(kProfileTab);
        ASSERT_TRUE(select.LST_PipesProfile.isEffectivelyVisible()) << select.TAB_Specs.currentTab();
        ASSERT_GT(select.LST_PipesProfile.listCount(), 1);
        select.LST_PipesProfile.user().choose(0);
        select.LST_PipesProfile.user().choose(1);
        select.LST_ParametersProfile.user().choose("Pressure Static");
        select.BTN_Show.user().click();
        if (select.isLoaded()) select.Unload();
        testing::settleScreen();
    }

    StartUp::ProgramTestFolders folder_{"stravo-results"};
    MDI_Form* main_ = nullptr;
    std::ostringstream err_;
    // The toolkit's complaints logged before the program started.
    std::size_t complaintsBefore_ = 0;

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

}  // namespace StartUp
