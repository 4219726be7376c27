// View > Fit after a model is opened by the whole program without a window: the network stands whole in the
// workspace's view, whether the program found its menu layout beside it or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "tools/examples/ExampleModels.h"
#include "tools/examples/LargeModels.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "files/Model.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kZoomFit = 4;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bundled gas network as a user has it.
void copyGasNetwork(const fs::path& model) {
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model, fs::copy_options::overwrite_existing);
}

// A generated chain of 300 junctions in three rows of 100, written by the model writer as the benchmarks' chains are.
void writeChain(const fs::path& model) {
    ExampleModels::BuildSession session(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
    LargeModels::BuildChain(session.model(), 300);
    ASSERT_TRUE(ExampleModels::WriteWorkingModel(model.string()));
}

// The gas network as saved while the workspace stood at a zoom of 37 %, which no zoom entry shows.
void writeGasNetworkSavedAtCustomZoom(const fs::path& model) {
    std::string text = readText(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    const std::string stored = "Zoom= 1\r\n";
    const auto at = text.find(stored);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, stored.size(), "Zoom= 0.37\r\n");
    std::ofstream(model, std::ios::binary) << text;
}

struct FitCase {
    const char* name;
    void (*write)(const fs::path&);
    bool layoutBesideTheProgram;
};

// The box, in workspace units, of everything the workspace shows of the model: junction icons and pipe vertices.
struct Extent {
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    void add(float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

Extent networkExtent(const Model& model) {
    Extent e;
    const float side = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* junction = model.JunctionAt(j);
        if (junction == nullptr) continue;
        e.add(junction->ImageLeft(), junction->ImageTop());
        e.add(junction->ImageLeft() + side, junction->ImageTop() + side);
    }
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) e.add(pipe.Xwksp(v), pipe.Ywksp(v));
    }
    return e;
}

class ZoomToFit : public ::testing::TestWithParam<FitCase> {
protected:
    const Model model = OpenModel();
    void SetUp() override { screenBefore_ = platform::ui::screen().metrics(); }
    void TearDown() override {
        StartUp::CloseMainWindow(OpenModel());
        platform::ui::screen().setMetrics(screenBefore_);
    }

    ProgramTestFolders folder_{"stravo-zoom-to-fit"};
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard_{clock_};
    platform::ScopedEventPump pumpGuard_{[clock = clock_] { clock->advance(0.1); }};
    std::ostringstream err_;
    platform::ScopedAnswerer answers_{std::make_shared<PrintingAnswerer>(err_)};

private:
    platform::ui::ScreenMetrics screenBefore_;
};

TEST_P(ZoomToFit, AfterOpeningAModelFitShowsTheWholeNetworkFillingTheView) {
    const FitCase& c = GetParam();
    fs::create_directories(folder_.path() / "models");
    const fs::path modelFile = folder_.path() / "models" / "model.svx";
    c.write(modelFile);
    if (c.layoutBesideTheProgram)
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.tb", folder_.path() / "program" / "Stravo4.tb");

    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = {modelFile.string()};
    ASSERT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Running) << err_.str();
    MDI_Form* main = SHELL::MainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_GT(model.JunctionList().NumJcts, 0);
    const Extent network = networkExtent(model);

    main->MNU_ViewZoom(kZoomFit);

    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    ASSERT_GT(view.ScaleWidth, 0.0f);
    ASSERT_GT(view.ScaleHeight, 0.0f);
    // Whole: every icon and vertex inside what the view shows, within a screen pixel (the view stops at whole ones).
    const float pixel = 15.0f / view.Zoom;
    EXPECT_GE(network.minX, view.ScaleLeft - pixel) << "zoom " << view.Zoom;
    EXPECT_GE(network.minY, view.ScaleTop - pixel) << "zoom " << view.Zoom;
    EXPECT_LE(network.maxX, view.ScaleLeft + view.ScaleWidth + pixel) << "zoom " << view.Zoom;
    EXPECT_LE(network.maxY, view.ScaleTop + view.ScaleHeight + pixel) << "zoom " << view.Zoom;
    // Filling: across or down the network takes most of the view, so the zoom is the fit and not any smaller one.
    const float across = (network.maxX - network.minX) / view.ScaleWidth;
    const float down = (network.maxY - network.minY) / view.ScaleHeight;
    EXPECT_GT(std::max(across, down), 0.75f) << "zoom " << view.Zoom << ": " << across << " across, " << down << " down";
    EXPECT_EQ(main->ActiveZoomPercent(), WORKMOD::ZoomPercent(view.Zoom));
}

INSTANTIATE_TEST_SUITE_P(
    Models, ZoomToFit,
    ::testing::Values(FitCase{"BundledGasNetwork", &copyGasNetwork, true},
                      FitCase{"BundledGasNetworkWithoutTheMenuLayout", &copyGasNetwork, false},
                      FitCase{"GeneratedChain", &writeChain, true},
                      FitCase{"GeneratedChainWithoutTheMenuLayout", &writeChain, false},
                      FitCase{"SavedAtACustomZoom", &writeGasNetworkSavedAtCustomZoom, true},
                      FitCase{"SavedAtACustomZoomWithoutTheMenuLayout", &writeGasNetworkSavedAtCustomZoom, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StartUp
