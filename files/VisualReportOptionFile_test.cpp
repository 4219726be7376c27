// The visual report settings: their reset, their key lines and option files.
#include "files/VisualReportOptionFile.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/OutputControl.h"
#include "files/PreferenceValues.h"
#include "foundation/Version.h"
#include "model/pipes/Preferences.h"
#include "platform/Locale.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace visual_report_options_test {
namespace {

// Every catalogue parameter offered; the catalogues restored afterwards.
class VisualReportOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Version::SetVersionInfo();
        pipes_ = model.Files().PipeOutputParams.Params;
        jcts_ = model.Files().JctOutputParams.Params;
        for (OutputParamCatalogue* catalogue : {&model.Files().PipeOutputParams, &model.Files().JctOutputParams})
            for (int16_t id = 1; id <= catalogue->size(); ++id) catalogue->param(id)->DisplayOrder = 0;
    }
    void TearDown() override {
        model.Files().PipeOutputParams.Params = pipes_;
        model.Files().JctOutputParams.Params = jcts_;
    }
    // The reset for the built-in workspace preferences.
    static VisualReportControlRecord defaults() {
        VisualReportControlRecord record;
        ScenarioRecordDefaults::SetVisualReportDefaults(record, WorkspacePreferences{});
        return record;
    }
    VisualReportControlRecord readText(const std::string& text, std::string& error,
                                       VisualReportControlRecord record = defaults()) const {
        std::istringstream file(text);
        EXPECT_EQ(IOFILES::ReadVisualReportOptions(model.Files(), file, record, error), IOFILES::OptionFileReading::Read);
        return record;
    }
    static std::string fileWith(const std::string& lines) {
        return "Some Title\r\n[VISUAL PREFERENCES]\r\n" + lines;
    }
    testsupport::TempFolder temp{"stravo-vr-options"};
    // The model whose catalogues the lists are read against.
    const Model model = OpenModel();

private:
    std::vector<COutputParam> pipes_, jcts_;
};

TEST_F(VisualReportOptions, TheResetGivesTheDefaultsTableAndKeepsTheKeptFields) {
    WorkspacePreferences workspace;
    workspace.LabelFontName = "Tahoma";
    workspace.LabelFontSize = 10.0f;
    workspace.UseClosedSymbols = false;
    VisualReportControlRecord r;
    r.ShowOptions.fill(7);
    r.DataFont.Bold = -1, r.TitleFont.Italic = -1, r.LegendFont.Bold = -1;
    r.NumTextLabels = 12, r.DisplayMode = 1, r.NumDigits = 6, r.AutoRefresh = 0, r.MaxDraggableLabels = 3;
    r.ColorMap(1).NumColorMaps = 2, r.PipeOutput.Count = 1, r.PipeOutput.Ids = {0, 4};
    ScenarioRecordDefaults::SetVisualReportDefaults(r, workspace);

    EXPECT_EQ(r.ShowTitle(), -1);
    EXPECT_EQ(r.ShowFileName(), -1);
    EXPECT_EQ(r.ShowScenarioName(), -1);
    EXPECT_EQ(r.ReservedOption1(), 0);
    EXPECT_EQ(r.ReservedOption2(), 7);  // kept
    EXPECT_EQ(r.ShowUnitsInLegend(), 0);
    EXPECT_EQ(r.ShowClosedSymbols(), 0);  // the workspace's "Use Closed Symbols"
    EXPECT_EQ(r.UseClosedObjectStyle(), -1);
    EXPECT_EQ(r.ShowBackgroundPicture(), 0);
    EXPECT_EQ(r.ShowGrid(), 0);
    const struct {
        const VisualReportFont& font;
        float size;
        int16_t bold, italic;
    } fonts[] = {{r.DataFont, 10.0f, -1, 0}, {r.TitleFont, 14.0f, 0, -1}, {r.LegendFont, 12.0f, -1, 0}};
    for (const auto& f : fonts) {
        EXPECT_EQ(f.font.Name, "Tahoma");
        EXPECT_FLOAT_EQ(f.font.Size, f.size);
        EXPECT_EQ(f.font.Bold, f.bold);
        EXPECT_EQ(f.font.Italic, f.italic);
    }
    EXPECT_EQ(r.TitleLeft, -1.0f);
    EXPECT_EQ(r.TitleTop, -1.0f);
    EXPECT_EQ(r.LegendLeft, -1.0f);
    EXPECT_EQ(r.LegendTop, -1.0f);
    EXPECT_EQ(r.NumDigits, 2);
    EXPECT_EQ(r.ColorMapOptions, 5);
    for (int16_t mode : {0, 1}) {
        EXPECT_EQ(r.ColorMap(mode).NumColorMaps, 0);
        EXPECT_EQ(r.ColorMap(mode).Param, -1);
        EXPECT_EQ(r.ColorMap(mode).Units, "None");
        EXPECT_EQ(r.ColorMap(mode).Absolute, 0);
        EXPECT_EQ(r.PipeParams(mode).Count, 0);
        EXPECT_EQ(r.JctParams(mode).Count, 0);
    }
    EXPECT_EQ(r.ParamFilter(0), 1);
    EXPECT_EQ(r.ParamFilter(1), 0);
    EXPECT_EQ(r.MaxDraggableLabels, 9999);
    EXPECT_EQ(r.NumTextLabels, 12);  // kept
    EXPECT_EQ(r.DisplayMode, 1);     // kept
    EXPECT_EQ(r.AutoRefresh, -1);
}

TEST_F(VisualReportOptions, AnOptionFileHoldsTheTitleTheHeadingAndTheKeyLinesByteForByte) {
    VisualReportControlRecord r = defaults();
    r.DataFont = {"Arial", 8.0f, 0, 0};
    r.TitleFont = {"Arial", 11.5f, -1, 0};
    r.LegendFont = {"Courier New", 9.0f, 0, -1};
    r.ShowUnitsInLegend() = -1;
    r.ColorMap(1).NumColorMaps = 2;
    r.ColorMap(1).Param = 12, r.ColorMap(1).Units = "psia", r.ColorMap(1).Absolute = -1;
    r.ColorMap(1).Values = {0, 100.5f, 50}, r.ColorMap(1).Operations = {0, 4, 1}, r.ColorMap(1).Colors = {0, 255, 65535};
    r.PipeOutput = {2, {0, 8, 9}};
    r.JctInput = {1, {0, 36}};
    std::ostringstream file;
    IOFILES::WriteVisualReportOptions(file, r);
    EXPECT_EQ(file.str(), Version::Texts().AppTitleWithVersion +
                              " Visual Preferences\r\n"
                              "[VISUAL PREFERENCES]\r\n"
                              "VRShowOptions= 0,0,0,0,-1,-1,0,-1,0,-1,-1,0,0,-1\r\n"
                              "AutoRefresh= -1\r\n"
                              "VRNumDigits= 2\r\n"
                              "VRFont= Arial\r\n"
                              "VRFontStyle= 8,0,0\r\n"
                              "VRTitleFont= Arial\r\n"
                              "VRTitleFontStyle= 11.5,-1,0\r\n"
                              "VRLegendFont= Courier New\r\n"
                              "VRLegendFontStyle= 9,0,-1\r\n"
                              "VRColorMapOptions= 5\r\n"
                              "VRNumColorMaps0= 0\r\n"
                              "VRNumColorMaps1= 2\r\n"
                              "VRColorMapParam1= 12, psia\r\n"
                              "VRColorMapAbsolute1= -1\r\n"
                              "VRColorMapValue1= 100.5,50\r\n"
                              "VRColorMapOperation1= 4,1\r\n"
                              "VRColorMapColor1= 255,65535\r\n"
                              "VROutputFilter= 0\r\n"
                              "VRPipeOutput= 2,8,9 \r\n"
                              "VRJctOutput= 0 \r\n"
                              "VRInputFilter= 1\r\n"
                              "VRPipeInput= 0 \r\n"
                              "VRJctInput= 1,36 \r\n");
}

TEST_F(VisualReportOptions, AnOptionFileRoundTripsEveryFieldItHolds) {
    VisualReportControlRecord r = defaults();
    r.ShowOptions = {0, -1, 3, -1, 4, 0, 0, -1, -1, 0};
    r.AutoRefresh = 0, r.NumDigits = 5, r.ColorMapOptions = 11;
    r.DataFont = {"Times New Roman", 10.5f, -1, -1};
    r.ColorMap(0).NumColorMaps = 1;
    r.ColorMap(0).Param = 102, r.ColorMap(0).Units = "feet";
    r.ColorMap(0).Values = {0, 0.25f}, r.ColorMap(0).Operations = {0, 2}, r.ColorMap(0).Colors = {0, 16711680};
    r.OutputFilter = 1, r.InputFilter = 0;
    r.PipeOutput = {3, {0, 1, 2, 3}}, r.JctOutput = {2, {0, 63, 1}}, r.PipeInput = {1, {0, 152}};
    const std::string path = (temp / "mine.rqn").string();
    ASSERT_TRUE(IOFILES::WriteVisualReportOptionFile(path, r));
    VisualReportControlRecord read = defaults();
    std::string error = "x";
    EXPECT_EQ(IOFILES::ReadVisualReportOptionFile(model.Files(), path, read, error),
              IOFILES::OptionFileReading::Read);
    EXPECT_EQ(error, "");
    EXPECT_EQ(read, r);
}

TEST_F(VisualReportOptions, AMissingFileOrSectionChangesNothing) {
    VisualReportControlRecord r = defaults();
    r.NumDigits = 7;
    std::string error;
    EXPECT_EQ(IOFILES::ReadVisualReportOptionFile(model.Files(), (temp / "none.rqn").string(), r, error),
              IOFILES::OptionFileReading::FileMissing);
    const std::string other = temp.write("other.rqn", "Title\r\n[OUTPUT PREFERENCES]\r\nVRNumDigits= 3\r\n").string();
    EXPECT_EQ(IOFILES::ReadVisualReportOptionFile(model.Files(), other, r, error),
              IOFILES::OptionFileReading::NoSection);
    EXPECT_EQ(r.NumDigits, 7);
}

TEST_F(VisualReportOptions, ASiblingProductsFileReadsTheSameWayAndKeysItLacksKeepTheirValues) {
    VisualReportControlRecord before = defaults();
    before.NumDigits = 6;
    before.JctOutput = {1, {0, 5}};
    const std::string path = temp.write("theirs.kwm", "Corvane Brisel 3.0 Visual Preferences\r\n"
                                                      "[VISUAL PREFERENCES]\r\n"
                                                      "VRFont= Verdana\r\n"
                                                      "VRFontStyle= 9 , 0 , -1\r\n"
                                                      "VRPipeOutput= 2,4,7 \r\n")
                                 .string();
    std::string error;
    VisualReportControlRecord r = before;
    EXPECT_EQ(IOFILES::ReadVisualReportOptionFile(model.Files(), path, r, error), IOFILES::OptionFileReading::Read);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.DataFont, (VisualReportFont{"Verdana", 9.0f, 0, -1}));
    EXPECT_EQ(r.PipeOutput, (ParameterIdList{2, {0, 4, 7}}));
    EXPECT_EQ(r.NumDigits, 6);
    EXPECT_EQ(r.JctOutput, before.JctOutput);
}

TEST_F(VisualReportOptions, ListIdsOutsideTheCatalogueAreSkippedAndTheCountFalls) {
    std::string error;
    const auto r = readText(fileWith("VRPipeOutput= 3,8,500,9 \r\nVRJctInput= 2,64,0 \r\n"), error);
    EXPECT_EQ(r.PipeOutput, (ParameterIdList{2, {0, 8, 9}}));
    EXPECT_EQ(r.JctInput.Count, 0);
    EXPECT_EQ(error, "");
}

TEST_F(VisualReportOptions, ALineOfAll152PipeParametersRoundTrips) {
    VisualReportControlRecord r = defaults();
    r.PipeOutput.Count = 152;
    r.PipeOutput.Ids = {0};
    for (int16_t id = 152; id >= 1; --id) r.PipeOutput.Ids.push_back(id);
    std::ostringstream file;
    IOFILES::WriteVisualReportOptions(file, r);
    std::string error;
    const auto read = readText(file.str(), error);
    EXPECT_EQ(read.PipeOutput, r.PipeOutput);
    EXPECT_EQ(read.PipeOutput.Ids.size(), 153u);
}

TEST_F(VisualReportOptions, AColourMapCountOfZeroIgnoresTheOtherKeysOfItsMode) {
    std::string error;
    const auto r = readText(fileWith("VRNumColorMaps1= 0\r\nVRColorMapParam1= 4\r\nVRColorMapAbsolute1= -1\r\n"
                                     "VRColorMapValue1= 1\r\nVROutputFilter= 1\r\n"),
                            error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(r.ColorMap(1), defaults().ColorMap(1));
    EXPECT_EQ(r.OutputFilter, 1);  // the reading went on
}

TEST_F(VisualReportOptions, AShortColourMapLineStopsTheReadingWithItsLabel) {
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"VRColorMapValue1= 1,2\r\n", "Reading Visual Report Color Map Values 1"},
        {"VRColorMapOperation1= 4\r\n", "Reading Visual Report Color Map Operators1"},
        {"VRColorMapColor1= 255,x,3\r\n", "Reading Visual Report Color Map Colors 1"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto r = readText(fileWith("VRNumColorMaps1= 3\r\nVRColorMapParam1= 4, psia\r\n" + c.line +
                                         "VROutputFilter= 1\r\nVRPipeOutput= 1,4 \r\n"),
                                error);
        EXPECT_EQ(error, c.error) << c.line;
        EXPECT_EQ(r.OutputFilter, 0) << c.line;
        EXPECT_EQ(r.PipeOutput.Count, 0) << c.line;
    }
}

TEST_F(VisualReportOptions, RealsAreWrittenWithAPointUnderACommaLocale) {
    platform::ScopedLocale comma({',', '.'});
    VisualReportControlRecord r = defaults();
    r.DataFont.Size = 10.5f;
    const std::vector<std::string> lines = IOFILES::WriteVisualReportPreferenceValues(r);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "VRFontStyle= 10.5,0,0");
    std::ostringstream file;
    IOFILES::WriteVisualReportOptions(file, r);
    std::string error;
    EXPECT_FLOAT_EQ(readText(file.str(), error).DataFont.Size, 10.5f);
}

}  // namespace
}  // namespace visual_report_options_test
