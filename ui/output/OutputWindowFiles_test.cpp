#include "ui/output/OutputWindowFiles.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "platform/Link.h"
#include "testsupport/TempFolder.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

// A run shell whose output calls reach the Output window's files, as the application's shell does.
class FileWritingShell : public SOLVMOD::testing::RecordingRunShell {
public:
    explicit FileWritingShell(OutputWindowFiles& files) : files_(files) {}
    bool SaveOutputText(const Model& model, const std::string& path) override { return files_.SaveOutputText(model, path); }
    bool ExportOutputToFile(const Model& model, const std::string& path) override {
        return files_.ExportOutputToFile(model, path);
    }

private:
    OutputWindowFiles& files_;
};

class OutputWindowFilesTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    OutputWindowFilesTest() {
        form.Show();
        for (int j = 0; j < format.NumPrintFormatPipe; ++j) format.PrintFormatPipeUse(j, 0);
        for (int j = 0; j < format.NumPrintFormatJunction; ++j) format.PrintFormatJunctionUse(j, 0);
        for (int j = 2; j < format.NumPrintFormatGeneral; ++j) format.PrintFormatGeneralUse(j, 0);
        form.TBS_OutputGeneral.Add(-1, "General", "");
        form.LST_GeneralOutput.AddItem("Total Inflow= 2.5 kg/s");
        model.Files().OutputControl.AnalysisReference = "Gas network";
    }
    ~OutputWindowFilesTest() override {
        model.Files().OutputControl = savedOutput;
        OpenModel().Document().ModelFilePath = savedPath;
    }
    OutputControlRecord savedOutput = model.Files().OutputControl;
    std::string savedPath = OpenModel().Document().ModelFilePath;
    OutputForm form{OpenModel()};
    OutputPrintFormat format;
    OutputWindowFiles files{form, format};
    testsupport::TempFolder folder;
};

TEST_F(OutputWindowFilesTest, BatchOutputWritesTheWindowTextBesideTheModel) {
    OpenModel().Document().ModelFilePath = (folder / "gas_network.svx").string();
    FileWritingShell shell(files);
    shell.scenarioOutputName = "gas_network";
    Link<SOLVMOD::RunShell>::Scoped link{&shell};
    EXPECT_TRUE(SOLVMOD::SendBatchOutput(OpenModel(), {.ToFile = true}));
    EXPECT_EQ(testsupport::readWholeFile(folder / "gas_network.dat"),
              "*** Model Reference Information *********************\r\n\r\nGas network\r\n\r\n\r\n"
              "*** General *********************\r\n\r\nTotal Inflow= 2.5 kg/s\r\n\r\n\r\n\r\n");
}

// Space that runs out part way (a file size limit stands in for a full disk): text that did not reach the
// file is a failed save, never a saved one.
TEST_F(OutputWindowFilesTest, SavesThatRunOutOfSpaceFail) {
    struct FileSizeLimit {
        explicit FileSizeLimit(rlim_t bytes) {
            previousSignal = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
            getrlimit(RLIMIT_FSIZE, &previous);
            rlimit limited = previous;
            limited.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~FileSizeLimit() {
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousSignal);
        }
        rlimit previous{};
        void (*previousSignal)(int) = SIG_DFL;
    };
    const auto text = folder / "gas_network.dat";
    const auto exported = folder / "gas_network.csv";
    std::ofstream(text, std::ios::binary) << "earlier";
    {
        const FileSizeLimit full(40);
        EXPECT_FALSE(files.SaveOutputText(OpenModel(), text.string()));
        EXPECT_EQ(files.OutputTextProblem(), "File too large");
        EXPECT_FALSE(files.ExportOutputToFile(OpenModel(), exported.string()));
    }
    // Whole or not at all: the earlier output stays as it was, and no cut file is left where there was none.
    EXPECT_EQ(testsupport::readWholeFile(text), "earlier");
    EXPECT_FALSE(std::filesystem::exists(exported));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    EXPECT_TRUE(files.SaveOutputText(OpenModel(), text.string()));
    EXPECT_EQ(files.OutputTextProblem(), "");
    EXPECT_TRUE(files.ExportOutputToFile(OpenModel(), exported.string()));
}

TEST_F(OutputWindowFilesTest, ExportIsCommaSeparatedWithDoubleQuotes) {
    const auto path = folder / "gas_network.csv";
    ASSERT_TRUE(files.ExportOutputToFile(OpenModel(), path.string()));
    EXPECT_EQ(testsupport::readWholeFile(path),
              "Model Reference Information\r\nGas network\r\n\r\n\r\n"
              "General\r\n\"Total Inflow= 2.5 kg/s\"\r\n\r\n\r\n");
    EXPECT_FALSE(files.ExportOutputToFile(OpenModel(), (folder / "no" / "x.csv").string()));
}

// The text of a model other than the one in use is headed with that model's analysis reference.
TEST_F(OutputWindowFilesTest, TextOfAHandedModelCarriesThatModelsReference) {
    ModelPieces other;
    StartAsModelInUse(other);
    other.Files.OutputControl.AnalysisReference = "Other plant";
    const auto path = folder / "other.csv";
    ASSERT_TRUE(files.ExportOutputToFile(Model(other), path.string()));
    EXPECT_EQ(testsupport::readWholeFile(path),
              "Model Reference Information\r\nOther plant\r\n\r\n\r\n"
              "General\r\n\"Total Inflow= 2.5 kg/s\"\r\n\r\n\r\n");
    EXPECT_EQ(model.Files().OutputControl.AnalysisReference, "Gas network");
}

}  // namespace
