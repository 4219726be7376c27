/*
 * Checks that option values travel from a settings file through the section readers and the linked
 * hand-over into the network solver and the window routines. Each test writes a small file, calls
 * the readers and then looks at the receiving state. That state and the settings records are
 * shared by the whole process, so the fixture puts them back after each test.
 */
#include "app/SolverOptionsHandOver.h"

#include <gtest/gtest.h>

#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Link.h"
#include "solver/connect/NetworkConnection.h"
#include "testsupport/OwnObject.h"

namespace solver_options_test {

using SOLVMOD::ModelNetworkSolver;
using SOLVMOD::ProgramSolverSettings;

class SolverOptionsFromSettings : public settings_test::SettingsFixture {
protected:
    // The solver, the records and the centring switch outlive the fixture; values left here would
    // reach later tests as if they were defaults.
    void TearDown() override {
        ModelNetworkSolver::Instance().SetProgramSettings(ProgramSolverSettings{});
        IOFILES::SettingsState().INIControls = INIControlsRecord{};
        IOFILES::SettingsState().AdvancedFeatures = AdvancedFeaturesRecord{};
        IOFILES::SettingsState().AutoDetectLocal = true;
        CommonControls::State().alwaysCenterOwner = false;
        settings_test::SettingsFixture::TearDown();
    }
    // Connects the real hand-over as the readers' target while the fixture lives, so reading a
    // section is enough to update the solver.
    Link<IOFILES::SolverOptionsTarget>::Scoped link{&testsupport::Own<StartUp::SolverOptionsHandOver>()};
};

TEST_F(SolverOptionsFromSettings, ValuesReadFromTheSettingsFileReachTheSolver) {
    writeSettings("[INI Controls]\r\nCheckRelaxResistance=0\r\nResistanceTol=0.05\r\n"
                  "UseImprovedStagStaticMethod=True\r\n \r\n[Advanced Features]\r\nNusseltCorrelation=1\r\n"
                  "UseFilmReynolds=True\r\nUseAlternateSmoothFriction=True\r\n \r\n");
    // Neither section written above holds this flag, so it is set in the state before the reads,
    // which then pass it on.
    IOFILES::SettingsState().AutoDetectLocal = false;
    IOFILES::Read_INI_INIControls();
    IOFILES::ReadAdvancedFeatures();
    const ProgramSolverSettings& s = ModelNetworkSolver::Instance().ProgramSettings();
    EXPECT_FALSE(s.CheckRelaxResistance);
    // Compared as float because 0.05 has no exact binary form.
    EXPECT_FLOAT_EQ(static_cast<float>(s.ResistanceTol), 0.05f);
    EXPECT_TRUE(s.UseImprovedStagStaticMethod);
    EXPECT_EQ(s.NusseltCorrelation, 1);
    EXPECT_TRUE(s.UseFilmReynolds);
    EXPECT_TRUE(s.UseAlternateSmoothFriction);
    EXPECT_FALSE(s.AutoDetectLocal);

    // The section read has no AlwaysCenterOwner key, so the switch stays off.
    EXPECT_FALSE(CommonControls::State().alwaysCenterOwner);

    // A reset of the local-iteration preferences reaches the solver too.
    IOFILES::SetDefaultLocalIterationPreferences();
    EXPECT_TRUE(ModelNetworkSolver::Instance().ProgramSettings().AutoDetectLocal);
}

TEST_F(SolverOptionsFromSettings, WithoutTheSectionsTheSolverGetsTheDefaults) {
    // Starts the solver from values opposite to the defaults expected below, so the test passes
    // only if the reads replace them: the tolerance must go from 9.0 to 0.001.
    ModelNetworkSolver::Instance().SetProgramSettings(
        ProgramSolverSettings{true, true, true, false, 1, false, 9.0});
    writeSettings("[Other]\r\nx=1\r\n \r\n");
    IOFILES::Read_INI_INIControls();
    IOFILES::ReadAdvancedFeatures();
    const ProgramSolverSettings& s = ModelNetworkSolver::Instance().ProgramSettings();
    // The resistance check is on unless the file turns it off.
    EXPECT_TRUE(s.CheckRelaxResistance);
    EXPECT_FLOAT_EQ(static_cast<float>(s.ResistanceTol), 0.001f);
    EXPECT_FALSE(s.UseImprovedStagStaticMethod);
    EXPECT_FALSE(s.UseFilmReynolds);
    EXPECT_EQ(s.NusseltCorrelation, 0);
    EXPECT_TRUE(s.AutoDetectLocal);
}

TEST_F(SolverOptionsFromSettings, TheCentringSwitchReachesTheWindowRoutines) {
    writeSettings("[INI Controls]\r\nAlwaysCenterOwner=True\r\n \r\n");
    IOFILES::Read_INI_INIControls();
    EXPECT_TRUE(CommonControls::State().alwaysCenterOwner);
    // Turning the switch off again shows that False is handed over as well, not just True.
    writeSettings("[INI Controls]\r\nAlwaysCenterOwner=False\r\n \r\n");
    IOFILES::Read_INI_INIControls();
    EXPECT_FALSE(CommonControls::State().alwaysCenterOwner);
}

}  // namespace solver_options_test
