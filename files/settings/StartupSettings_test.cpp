/*
 * Checks the order, modes and failure handling of the start-up, model-opening and shutdown
 * sequences. The sequences run against a recorder instead of the program's own readers and
 * writers, so no section text is parsed here and the settings file matters just by whether it
 * opens. The support file test differs: it writes a real file into the program folder and reads it
 * back.
 */
#include "files/settings/StartupSettings.h"

#include <filesystem>
#include <fstream>

#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"

namespace settings_test {
namespace {

using IOFILES::SettingsStep;

class RecordingSteps final : public IOFILES::SettingsSteps {
public:
    void Read(SettingsStep step, int16_t mode) override { reads.emplace_back(step, mode); }
    bool Write(SettingsStep step) override {
        writes.push_back(step);
        // The step is recorded before the failure is reported, so writes lists attempts, failed
        // ones included.
        return step != failing;
    }
    bool SaveWindowPositionsOnExit() const override { return savePositions; }

    std::vector<std::pair<SettingsStep, int16_t>> reads;
    std::vector<SettingsStep> writes;
    // Layout is attempted with savePositions on, so an untouched recorder reports no failure for
    // the other four sections.
    SettingsStep failing = SettingsStep::Layout;
    bool savePositions = false;
};

class StartupSettings : public SettingsFixture {};

TEST_F(StartupSettings, ReadingOrdersAtStartUpAndWhenAModelOpens) {
    writeSettings("TITLE\r\n");
    RecordingSteps steps;
    IOFILES::ReadApplicationInitializationFile(steps);
    using Read = std::pair<SettingsStep, int16_t>;
    EXPECT_EQ(steps.reads, (std::vector<Read>{{SettingsStep::Highlight, 0}, {SettingsStep::LastFiles, 0},
                                              {SettingsStep::Primary, 0}, {SettingsStep::Language, 0},
                                              {SettingsStep::GeneralPreferences, 0}, {SettingsStep::AdvancedFeatures, 0},
                                              {SettingsStep::PrinterFont, 0}}));
    steps.reads.clear();
    IOFILES::Read_INI_File(1, steps);
    EXPECT_EQ(steps.reads, (std::vector<Read>{{SettingsStep::UnitGroup, 1}, {SettingsStep::ModelDataGroup, 1},
                                              {SettingsStep::ToolboxGroup, 1}, {SettingsStep::ParameterGroup, 1},
                                              {SettingsStep::WorkspaceGroup, 1}, {SettingsStep::GraphGroup, 1}}));
}

TEST_F(StartupSettings, NothingIsReadFromASettingsFileThatCannotBeOpened) {
    // create_directory fails where a regular file already stands, so the file goes first.
    std::filesystem::remove(IOFILES::SettingsState().SettingsFilePath);
    std::filesystem::create_directory(IOFILES::SettingsState().SettingsFilePath);  // a folder where the file should be
    RecordingSteps steps;
    IOFILES::ReadApplicationInitializationFile(steps);
    IOFILES::Read_INI_File(1, steps);
    EXPECT_TRUE(steps.reads.empty());
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(StartupSettings, ShutdownGoesOnAfterAFailedSectionAndWritesTheLayoutOnlyWhenAsked) {
    RecordingSteps steps;
    steps.failing = SettingsStep::Highlight;
    // Starts as a value other than the expected one, so the check below proves that it was
    // assigned.
    SettingsStep failed = SettingsStep::Layout;
    EXPECT_FALSE(IOFILES::WriteShutdownPreferences(&failed, steps));
    EXPECT_EQ(failed, SettingsStep::Highlight);
    EXPECT_EQ(steps.writes, (std::vector<SettingsStep>{SettingsStep::LastFiles, SettingsStep::Highlight,
                                                       SettingsStep::GeneralPreferences, SettingsStep::Primary}));
    steps.writes.clear();
    steps.savePositions = true;
    // Highlight still fails here, so Layout coming last shows the sequence running on to its end;
    // a null first argument is accepted.
    IOFILES::WriteShutdownPreferences(nullptr, steps);
    EXPECT_EQ(steps.writes.back(), SettingsStep::Layout);
    EXPECT_EQ(steps.writes.size(), 5u);
}

TEST_F(StartupSettings, TheSupportFileGivesItsFirstNineLines) {
    EXPECT_EQ(IOFILES::ReadSupportFile(), "");
    // Binary mode keeps CR LF as written, where a text stream on Windows would turn the LF into
    // another CR LF.
    std::ofstream file(programFolder() + "/support.fil", std::ios::binary);
    for (int i = 1; i <= 20; ++i) file << "line " << i << "\r\n";
    file.close();
    std::string expected;
    for (int i = 1; i <= 9; ++i) expected += "line " + std::to_string(i) + "\r\n";
    EXPECT_EQ(IOFILES::ReadSupportFile(), expected);
}

}  // namespace
}  // namespace settings_test
