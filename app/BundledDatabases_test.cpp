// The built program's bundled databases reach the dialogs on a fresh home folder, from any current folder: the
// files lie beside the program, and a model's pipe opens in its dialog with its stored material, size and schedule.
#include "app/ProgramRun.h"
#include "app/ProgramTestFolders.h"
#include "files/Model.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLibraries.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "testsupport/TempFolder.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace StartUp {
namespace {

namespace fs = std::filesystem;

const fs::path kBuiltProgramFolder = fs::path(STRAVO_PROGRAM).parent_path();
const fs::path kBundledData = fs::path(STRAVO_SOURCE_DIR) / "data";

std::vector<std::string> listTexts(const platform::ui::ComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.listCount(); ++i) texts.push_back(combo.list(i));
    return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every file that comes with the program, as it lies beside the program.
constexpr const char* kBundledFiles[] = {"Stravo4.dat", "Stravo4.tb", "TIPOFDAY_S4.TXT", "DATABASE.LIB",
                                         "ChemLib Data/CP0.DTR", "Cost Databases/Sample Costs.kzq",
                                         "Cost Databases/Sample Energy Costs.ecd"};

std::vector<std::string> descriptions(const std::vector<AvailableDatabaseEntry>& list) {
    std::vector<std::string> texts;
    for (const AvailableDatabaseEntry& entry : list) texts.push_back(entry.Description);
    return texts;
}

TEST(BundledDatabases, TheBuiltProgramHasTheBundledFilesBesideIt) {
    for (const char* name : kBundledFiles) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(kBuiltProgramFolder / name)) << kBuiltProgramFolder;
        EXPECT_EQ(testsupport::readWholeFile(kBuiltProgramFolder / name), testsupport::readWholeFile(kBundledData / name));
    }
}

// The cost databases that come with the program are offered by Open Available from any current folder, with the
// program in its build folder and in a folder of its own holding what comes with it, as installed.
TEST(BundledDatabases, TheSampleCostDatabasesAreAvailableWhereverTheProgramLies) {
    ProgramTestFolders folders("stravo-bundled-cost-databases");
    const fs::path installed = folders.path() / "program";
    for (const char* name : kBundledFiles) {
        fs::create_directories((installed / name).parent_path());
        fs::copy_file(kBuiltProgramFolder / name, installed / name, fs::copy_options::overwrite_existing);
    }
    fs::create_directories(folders.path() / "elsewhere");
    fs::current_path(folders.path() / "elsewhere");
    for (const fs::path& program : {kBuiltProgramFolder, installed}) {
        SCOPED_TRACE(program.string());
        platform::system::setProgramFolder(program.string());
        IOFILES::SetupGlobalPaths();
        EXPECT_EQ(descriptions(CUSTOM::ReadUserDatabaseList()),
                  std::vector<std::string>{"Sample Costs (illustrative values)"});
        EXPECT_EQ(descriptions(CUSTOM::ListAvailableEnergyCostDatabases(1)),
                  std::vector<std::string>{"Sample Energy Costs (EIA industrial average 2011)"});
    }
}

TEST(BundledDatabases, APipeOfTheExampleOpensWithItsMaterialSizeAndSchedule) {
    // The built program's folder as it is, with a fresh user data folder and a current folder of its own.
    ProgramTestFolders folders("stravo-bundled-databases");
    const fs::path program = folders.path() / "program";
    for (const char* name : {"Stravo4.dat", "Stravo4.tb"}) fs::copy_file(kBuiltProgramFolder / name, program / name);
    fs::copy(kBuiltProgramFolder / "ChemLib Data", program / "ChemLib Data", fs::copy_options::recursive);
    const fs::path model = folders.path() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", model);
    std::ostringstream messages;
    platform::ScopedAnswerer answers(std::make_shared<PrintingAnswerer>(messages));

    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = {model.string()};
    ASSERT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Running) << messages.str();
    EXPECT_GE(PipesState().NumPipeMaterials, 5);
    std::vector<std::string> insulations;
    for (int16_t i = 1; i <= PipesState().NumInsulations; ++i)
        insulations.push_back(PipesState().Insulations[static_cast<size_t>(i)].Name);
    EXPECT_TRUE(holds(insulations, "Glass Fibre"));
    ASSERT_TRUE(PipesState().AddLossMgr);
    EXPECT_GT(PipesState().AddLossMgr->count(), 100);
    EXPECT_GE(NumUserFluids(), 20);

    const Model opened = OpenModel();
    PipeForm form(opened);
    form.CurrentPipeIndex = WORKMOD::PipeIndexByNumberIn(opened.PipeList(), 2);
    ASSERT_GE(form.CurrentPipeIndex, 1);
    form.FormUsage(0);
    form.Show();
    EXPECT_EQ(messages.str().find("not found"), std::string::npos) << messages.str();
    EXPECT_TRUE(holds(listTexts(form.CMB_Material), "Stainless Steel"));
    EXPECT_EQ(form.CMB_Material.text(), "Steel");
    EXPECT_EQ(form.CMB_Size.text(), "8 inch");
    EXPECT_TRUE(holds(listTexts(form.CMB_Size), "36 inch"));
    EXPECT_EQ(form.CMB_Type.text().rfind("STD", 0), 0u) << form.CMB_Type.text();
    form.BTN_Cancel.user().click();
    CloseMainWindow(OpenModel());
}

}  // namespace
}  // namespace StartUp
