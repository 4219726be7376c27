/*
 * Checks that the output preferences survive being written and read back, both as a section of the
 * settings file and as a format file of their own. The fixture hands out a record with changed
 * fields and a field-by-field comparison. The round-trip tests put that record into a model, write
 * it, rebuild the parameter catalogue and read the text into a fresh record. The units of the
 * parameters sit in the model's catalogues and not in the record, so they are set, rebuilt and
 * compared apart from it.
 */
#include "files/settings/OutputPreferenceFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "files/PreferenceValues.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsTestFixture.h"
#include "platform/Locale.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace settings_test {
namespace {

class OutputPreferenceFiles : public SettingsFixture {
protected:
    // The preferred units are filled before the catalogue is built, and preferencesLink is in
    // place by then because members are constructed before SetUp() runs. The record is saved last,
    // so saved_ holds what the open model had before the test body touched it.
    void SetUp() override {
        SettingsFixture::SetUp();
        // Each family gets the default unit of the unit system that preferences already holds, so
        // no family is left without a unit text of its own.
        for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
            preferences.PreferredUnits[static_cast<size_t>(family)] = Units::GetDefaultUnit(family, preferences.UnitSystem);
        OUTPUT::BuildOutputParameterCatalogue(model);
        saved_ = model.Files().OutputControl;
    }
    // Putting the record back is not enough: everyFieldChanged() also edits parameter units in the
    // open model's catalogues, which saved_ does not hold. The rebuild is there for those, so that
    // the next test does not start with "psia" or "feet" left over.
    void TearDown() override {
        model.Files().OutputControl = saved_;
        OUTPUT::BuildOutputParameterCatalogue(model);
        SettingsFixture::TearDown();
    }

    // Every field a format holds changed from the built-in defaults.
    OutputControlRecord everyFieldChanged() const {
        // Despite being const and returning a record, this method also changes the open model,
        // since the units belong to its catalogues. A test that wants to see units come from a
        // file must rebuild the catalogue after writing and before reading.
        OutputControlRecord record;
        COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
        // The ids are deliberately not ascending: a writer or reader that sorted them would give
        // 1,3 and fail the comparison. The units follow the order of the ids, so the file lists
        // psia for 3 and then lbm/sec for 1.
        record.PipeTableParams.assign({3, 1});
        model.Files().PipeOutputParams.param(3)->Units = "psia";
        model.Files().PipeOutputParams.param(1)->Units = "lbm/sec";
        // Two offered valve summary parameters in the reverse of their built-in order.
        const std::vector<int16_t> valves = IOFILES::BuiltInOutputOrder(model.Files().ValveOutputParams);
        // at() throws when fewer than two valve parameters are offered, so the test then fails
        // here and does not read past the end.
        record.ValveSummaryParams.assign({valves.at(1), valves.at(0)});
        model.Files().ValveOutputParams.param(valves.at(1))->Units = "feet";
        record.ShowOptimizedOnly = -1, record.GroupPipeCosts = -1, record.UnitStyle = 2, record.ItemsNumDecimal = 3;
        // Slot 0 keeps its default. Slot 1 gets 0, slot 2 gets -1, slot 3 gets 0 and so on, which
        // is the 0,-1,0 run expected in the "General Section Options" line.
        for (size_t i = 1; i < record.GeneralSection.size(); ++i) record.GeneralSection[i] = i % 2 ? int16_t{0} : int16_t{-1};
        record.Digits = 6, record.WrapHeaders = 0, record.MagnitudeLimit = 8, record.SaveModelAfterTransfer = -1;
        // The comma is part of the title: a reader that split this value like the id lists would
        // return just "Compressor station".
        record.AnalysisTitle = "Compressor station, 2 lines";
        return record;
    }
    // Compares field by field so that a failure names the field. The expected units are literals
    // because the record does not carry them; they must stay the same as those set in
    // everyFieldChanged().
    void expectFormatFieldsEqual(const OutputControlRecord& read, const OutputControlRecord& written) const {
        EXPECT_EQ(read.PipeTableParams, written.PipeTableParams);
        EXPECT_EQ(read.ValveSummaryParams, written.ValveSummaryParams);
        EXPECT_EQ(read.JctTableParams, written.JctTableParams);
        EXPECT_EQ(read.CostReportParams, written.CostReportParams);
        EXPECT_EQ(read.PipeHeatTransferParams, written.PipeHeatTransferParams);
        EXPECT_EQ(read.GeneralSection, written.GeneralSection);
        EXPECT_EQ(read.ShowOptimizedOnly, written.ShowOptimizedOnly);
        EXPECT_EQ(read.GroupPipeCosts, written.GroupPipeCosts);
        EXPECT_EQ(read.UnitStyle, written.UnitStyle);
        EXPECT_EQ(read.ItemsNumDecimal, written.ItemsNumDecimal);
        EXPECT_EQ(read.Digits, written.Digits);
        EXPECT_EQ(read.WrapHeaders, written.WrapHeaders);
        EXPECT_EQ(read.MagnitudeLimit, written.MagnitudeLimit);
        EXPECT_EQ(read.SaveModelAfterTransfer, written.SaveModelAfterTransfer);
        EXPECT_EQ(read.AnalysisTitle, written.AnalysisTitle);
        EXPECT_EQ(model.Files().PipeOutputParams.param(3)->Units, "psia");
        EXPECT_EQ(model.Files().PipeOutputParams.param(1)->Units, "lbm/sec");
        EXPECT_EQ(model.Files().ValveOutputParams.param(written.ValveSummaryParams.ids().front())->Units, "feet");
    }

    const Model model = OpenModel();
    ParameterUnitPreferences preferences;
    // Declared after preferences because it takes its address: members are built in this order and
    // destroyed in reverse, so the link is gone before the object it points to.
    Link<ParameterUnitPreferences>::Scoped preferencesLink{&preferences};

private:
    OutputControlRecord saved_;
};

TEST_F(OutputPreferenceFiles, TheUserDefaultInTheSettingsFileReadsBackEqual) {
    // The locale stays in force for both the writing and the reading, while the text expected
    // below is the same as under any other locale.
    platform::ScopedLocale comma({',', '.'});
    writeSettings("TITLE\r\n[General Preferences]\r\nAutoSave= 0\r\n \r\n");
    const OutputControlRecord written = everyFieldChanged();
    model.Files().OutputControl = written;
    ASSERT_TRUE(IOFILES::WriteOutputPreferences(model.Files()));
    const std::string text = settingsText();
    EXPECT_NE(text.find("[General Preferences]\r\nAutoSave= 0\r\n"), std::string::npos) << "other sections stay";
    // The order line comes straight after the heading and the units line straight after the order,
    // with one unit for each id at the same position.
    EXPECT_NE(text.find("[OUTPUT PREFERENCES]\r\nPipe Data Order= 3,1\r\nPipe Data Units= psia,lbm/sec\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nGeneral Section Options= 0,-1,0,-1,0,-1,0,-1,0,-1,0,-1,0,-1,0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nAnalysis Title= Compressor station, 2 lines\r\n \r\n"), std::string::npos);

    OUTPUT::BuildOutputParameterCatalogue(model);
    // Nothing is loaded into this record first, so the values compared have to be supplied by
    // ReadOutputPreferences() itself.
    OutputControlRecord read;
    ASSERT_TRUE(IOFILES::ReadOutputPreferences(model.Files(), IOFILES::kSettingsFileOnly, read));
    expectFormatFieldsEqual(read, written);
}

TEST_F(OutputPreferenceFiles, AFormatFileReadsBackEqualAndAFileWithoutTheSectionIsRefused) {
    const std::string format = (temp.path() / "format.dat").string();
    const OutputControlRecord written = everyFieldChanged();
    model.Files().OutputControl = written;
    ASSERT_TRUE(IOFILES::WriteOutputPreferencesFile(model.Files(), format));
    // rfind() with position 0 can match at the start alone, so a result of 0 means that the file
    // begins with the title line followed by the section heading.
    EXPECT_EQ(testsupport::readWholeFile(format).rfind(Version::Texts().AppTitleWithVersion +
                                                           " Output Preferences\r\n[OUTPUT PREFERENCES]\r\n",
                                                       0),
              0u);

    OUTPUT::BuildOutputParameterCatalogue(model);
    OutputControlRecord read;
    COMPDATA::LoadOutputPrefDefaults(model.Files(), read);
    ASSERT_TRUE(IOFILES::ReadOutputPreferencesFile(model.Files(), format, read));
    expectFormatFieldsEqual(read, written);

    const std::string old = (temp.path() / "old.dat").string();
    // A key line without the section heading: were it taken all the same, Digits would become 9
    // and the record would no longer equal a default one.
    std::ofstream(old, std::ios::binary) << "Digits= 9\r\n";
    OutputControlRecord untouched;
    EXPECT_FALSE(IOFILES::ReadOutputPreferencesFile(model.Files(), old, untouched));
    EXPECT_EQ(untouched, OutputControlRecord{});
    EXPECT_FALSE(IOFILES::ReadOutputPreferencesFile(model.Files(), (temp.path() / "none.dat").string(), untouched));
    EXPECT_FALSE(IOFILES::WriteOutputPreferencesFile(model.Files(), (temp.path() / "no folder" / "x.dat").string()));
}

// The file holds the record and the parameter units of the model handed, not of the model in use.
TEST_F(OutputPreferenceFiles, AFormatFileHoldsTheHandedModelsRecordAndUnits) {
    const std::string format = (temp.path() / "second.dat").string();
    model.Files().OutputControl = everyFieldChanged();
    FilesModelModuleState second;
    // This second call sets units in the open model again, not in second, whose own catalogues
    // receive no units in this test.
    second.OutputControl = everyFieldChanged();
    second.OutputControl.AnalysisTitle = "Second model";
    ASSERT_TRUE(IOFILES::WriteOutputPreferencesFile(second, format));
    const std::string text = testsupport::readWholeFile(format);
    // The order 3,1 comes from the record of second and "None" from its catalogues. Units taken
    // from the open model would give psia,lbm/sec here.
    EXPECT_NE(text.find("\r\nPipe Data Order= 3,1\r\nPipe Data Units= None,None\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nAnalysis Title= Second model\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Compressor station"), std::string::npos);
}

// A table whose columns the user removed shows none, while a table that never chose its columns shows the default
// ones: the format file keeps the two apart, the first as the order "0", the second as an empty order.
TEST_F(OutputPreferenceFiles, ATableWithItsColumnsRemovedReadsBackApartFromOneNeverChosen) {
    FilesModelModuleState& files = OpenModel().Files();
    const std::string format = (temp.path() / "removed.dat").string();
    OutputControlRecord written;
    COMPDATA::LoadOutputPrefDefaults(files, written);
    written.PipeTableParams.assign({});
    // Both tables end up without ids, so the list cannot tell them apart. The count is the mark
    // that the pipe table's columns were removed; the junction table does not get it.
    written.PipeTableParams.Count = OUTPUT::kColumnsRemovedCount;
    written.JctTableParams.assign({});
    files.OutputControl = written;
    ASSERT_TRUE(IOFILES::WriteOutputPreferencesFile(files, format));
    const std::string text = testsupport::readWholeFile(format);
    EXPECT_NE(text.find("\r\nPipe Data Order= 0\r\nPipe Data Units= \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nJunction Data Order= \r\nJunction Data Units= \r\n"), std::string::npos);

    OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    OutputControlRecord read;
    COMPDATA::LoadOutputPrefDefaults(files, read);
    ASSERT_TRUE(IOFILES::ReadOutputPreferencesFile(files, format, read));
    EXPECT_TRUE(OUTPUT::AreColumnsRemoved(read.PipeTableParams));
    EXPECT_TRUE(OUTPUT::ShownTableIds(read.PipeTableParams, files.PipeOutputParams).empty());
    EXPECT_FALSE(OUTPUT::AreColumnsRemoved(read.JctTableParams));
    EXPECT_EQ(OUTPUT::ShownTableIds(read.JctTableParams, files.JctOutputParams),
              IOFILES::BuiltInOutputOrder(files.JctOutputParams));
    // Guards the comparison above, which would also hold if both lists were empty and would then
    // prove nothing about the default columns.
    ASSERT_FALSE(IOFILES::BuiltInOutputOrder(files.JctOutputParams).empty());
}

}  // namespace
}  // namespace settings_test
