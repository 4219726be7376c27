/*
 * Checks how the "[Primary]" section of the settings file is read into the main window and written
 * back, with an in-memory window in place of the real one. A test fills the settings text and the
 * fake's fields, calls the reader or writer, then compares what reached the fake or the file. The
 * code under test finds the fake through a scoped link and is never handed it directly. The
 * settings state is global, so what a test changes there has to be put back. The last two tests
 * use the same fake to check where the toolbox label lands.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/settings/PrimarySettings.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"
#include "files/settings/SettingsTestFixture.h"

namespace settings_test {
namespace {

using IOFILES::MainWindowStyle;
using IOFILES::PrimaryPrintSettings;

// Keeps bands, style and print settings in plain fields that tests set and inspect directly.
// Layout saving and loading only append "band|file" to a list, so no layout file is opened. Band
// and window indexes are used unchecked, so a caller must stay within range.
class FakeCommandBar final : public IOFILES::PrimaryWindowsTarget {
public:
    struct Band {
        std::string name;
        std::array<int32_t, IOFILES::kBandDockingProperties> docking{};
        // The mark alone does not decide what is written: in WrittenSectionReadsBack, Custom is
        // written with mark 0 while Hidden, with mark 1, is not.
        int32_t writeMark = 1;
    };
    int16_t BandCount() const override { return static_cast<int16_t>(bands.size()); }
    std::string BandName(int16_t band) const override { return bands[band].name; }
    int16_t FindBand(const std::string& name) const override {
        // The comparison is exact, case included, and the first band of that name wins; -1 tells
        // the caller to add one.
        for (size_t i = 0; i < bands.size(); ++i)
            if (bands[i].name == name) return static_cast<int16_t>(i);
        return -1;
    }
    int16_t AddBand(const std::string& name) override {
        // A new band goes to the end with all docking values zero, so the indexes of existing
        // bands stay valid.
        bands.push_back({name, {}, 1});
        return static_cast<int16_t>(bands.size() - 1);
    }
    int32_t BandDocking(int16_t band, int16_t property) const override { return bands[band].docking[property]; }
    void SetBandDocking(int16_t band, int16_t property, int32_t value) override {
        bands[band].docking[property] = value;
    }
    int32_t BandWriteMark(int16_t band) const override { return bands[band].writeMark; }
    void SetBandWriteMark(int16_t band, int32_t value) override { bands[band].writeMark = value; }
    void SaveBarLayout(const std::string& bandName, const std::string& file) override {
        saved.push_back(bandName + "|" + file);
    }
    void LoadBandLayout(const std::string& bandName, const std::string& file) override {
        loaded.push_back(bandName + "|" + file);
    }
    void RecalcBarLayout() override { ++recalcs; }
    void UpdatePrimaryWindowTools() override { ++toolUpdates; }
    MainWindowStyle Style() const override { return style; }
    void SetStyle(const MainWindowStyle& s) override { style = s; }
    PrimaryPrintSettings PrintSettings(int16_t window) const override { return print[window]; }
    void SetPrintSettings(int16_t window, const PrimaryPrintSettings& s) override { print[window] = s; }
    // Only tool 1635 is modelled. Any other id reads as unchecked and is ignored when set.
    bool IsToolChecked(int32_t toolId) const override { return toolId == 1635 && saveOnExit; }
    void SetToolChecked(int32_t toolId, bool checked) override {
        if (toolId == 1635) saveOnExit = checked;
    }
    IOFILES::ToolboxLabelGeometry ToolboxGeometry() const override { return geometry; }
    void PlaceToolboxLabel(const IOFILES::ToolboxLabelPlacement& p) override { label = p; }

    std::vector<Band> bands;
    std::vector<std::string> saved, loaded;
    int recalcs = 0, toolUpdates = 0;
    MainWindowStyle style;
    // Windows are numbered from 1 to 5 and index this directly, hence six slots with slot 0 left
    // over.
    std::array<PrimaryPrintSettings, 6> print{};
    bool saveOnExit = false;
    IOFILES::ToolboxLabelGeometry geometry;
    IOFILES::ToolboxLabelPlacement label;
};

class PrimarySection : public SettingsFixture {
protected:
    void TearDown() override {
        // The flag lives in the global state and would otherwise carry over into the next test.
        IOFILES::SettingsState().ToolbarCustomized = false;
        SettingsFixture::TearDown();
    }
    FakeCommandBar bar;
    // Declared after the bar so that it is destroyed first; the link never outlives the object it
    // points to.
    Link<IOFILES::PrimaryWindowsTarget>::Scoped link{&bar};
};

TEST_F(PrimarySection, UnknownBandIsCreatedAndKnownOneKeepsItsPlace) {
    bar.bands = {{"Workspace", {9, 9, 9, 9, 9, 9}, 1}};
    // Fields are split at commas, so the name is "Custom 1" with its digit, and the first docking
    // value is 2. The Workspace line has "x" as its first value and stops after three.
    writeSettings("[Primary]\r\n0.NumToolbars= 2\r\n0.Band1= Custom 1,2,3,4,5,6,7\r\n"
                  "0.Band2= Workspace,x,30,40\r\n \r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    // Workspace keeps index 0 although its line comes second, and the unknown band is appended at
    // index 1.
    ASSERT_EQ(bar.bands.size(), 2u);
    EXPECT_EQ(bar.bands[1].name, "Custom 1");
    EXPECT_EQ(bar.bands[1].docking, (std::array<int32_t, 6>{2, 3, 4, 5, 6, 7}));
    // A field that does not parse, and the missing ones, keep what the band had.
    EXPECT_EQ(bar.bands[0].docking, (std::array<int32_t, 6>{9, 30, 40, 9, 9, 9}));
    // Neither band ends with a first docking value of 1 (they have 9 and 2), so no layout is
    // loaded.
    EXPECT_TRUE(bar.loaded.empty());
    EXPECT_EQ(bar.recalcs, 1);
}

TEST_F(PrimarySection, BandCountBeyondTheLinesPresentReadsOnlyThoseLines) {
    // The count promises 30000 bands but one line follows. Reading must stop there and not add
    // unnamed bands.
    writeSettings("[Primary]\r\n0.NumToolbars= 30000\r\n0.Band1= Only,0,0,0,0,0,0\r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    ASSERT_EQ(bar.bands.size(), 1u);
    EXPECT_EQ(bar.bands[0].name, "Only");
}

TEST_F(PrimarySection, FirstDockingValueOneLoadsTheBandFromTheUserLayoutFile) {
    const std::string layoutFile = IOFILES::SettingsState().PathObjs[6].FileNameAndPath();
    // An output stream cannot create missing folders, so the folder has to exist before the layout
    // file is made.
    std::filesystem::create_directories(std::filesystem::path(layoutFile).parent_path());
    std::ofstream(layoutFile) << "layout";
    // Both bands are created, but only Output has 1 as its first docking value; Graph has 2 and
    // must not be loaded.
    writeSettings("[Primary]\r\n0.NumToolbars= 2\r\n0.Band1= Output,1,0,0,0,0,0\r\n0.Band2= Graph,2,0,0,0,0,0\r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    EXPECT_EQ(bar.loaded, (std::vector<std::string>{"Output|" + layoutFile}));
}

struct SaveCase {
    const char* value;
    bool initially;
    bool checked;
};

TEST_F(PrimarySection, PrimarySaveChecksTheToolOnlyForTrue) {
    // Each case starts from the opposite of the expected state, so a reader that did nothing would
    // fail. Case and a leading blank do not matter, and "-1" does not count as true here.
    for (const SaveCase& c : {SaveCase{"true", false, true}, SaveCase{" TRUE", false, true},
                              SaveCase{"False", true, false}, SaveCase{"yes", true, false},
                              SaveCase{"-1", true, false}}) {
        bar.saveOnExit = c.initially;
        writeSettings(std::string("[Primary]\r\nPrimarySave=") + c.value + "\r\n");
        IOFILES::ReadToolbarAndPrintSettings();
        EXPECT_EQ(bar.saveOnExit, c.checked) << c.value;
    }
    bar.saveOnExit = true;
    writeSettings("[Primary]\r\nToolbarsTextStyle= 2\r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    EXPECT_TRUE(bar.saveOnExit) << "a missing key leaves the tool";
}

TEST_F(PrimarySection, ShortPrintLinesKeepTheTrailingProperties) {
    // The preset values differ from the defaults, so a property that was reset instead of kept
    // would show up.
    PrimaryPrintSettings before;
    before.PrintBackgroundPicture = true;
    before.PrintGrid = true;
    before.PaperSize = 9;
    before.MarginTop = 77;
    bar.print[1] = before;
    bar.print[3] = before;
    // In the WS line "maybe" does not parse and leaves its property alone, while 100 and 200 after
    // it still reach the margins. Nothing follows them, so the top margin stays 77 and the paper
    // size 9.
    writeSettings("[Primary]\r\nWS PRINT=True,False,2,True,maybe,100,200\r\nOP PRINT=5,6,7\r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    PrimaryPrintSettings workspace = before;
    workspace.AllBW = true;
    workspace.FitToPage = 2;
    workspace.HCenter = true;
    workspace.MarginLeft = 100;
    workspace.MarginRight = 200;
    EXPECT_EQ(bar.print[1], workspace);
    // The Output window's line starts at the margins.
    PrimaryPrintSettings output = before;
    // The three numbers 5, 6 and 7 are the left, right and top margins; counted from the first
    // property, as in the WS line, they would land on the switches.
    output.MarginLeft = 5;
    output.MarginRight = 6;
    output.MarginTop = 7;
    EXPECT_EQ(bar.print[3], output);
    // Window 2 has no line in the file and keeps its defaults.
    EXPECT_EQ(bar.print[2], PrimaryPrintSettings{});
}

TEST_F(PrimarySection, StyleSwitchesAreSetOnTheMainWindow) {
    writeSettings("[Primary]\r\nShowJctTooltips= False\r\nShowToolboxTooltips= False\r\nToolbarsTextStyle= 3\r\n"
                  "DockableMainMenu= True\r\n");
    IOFILES::ReadToolbarAndPrintSettings();
    // The second value, the toolbar tooltips, has no line in the file and stays at its default of
    // true.
    EXPECT_EQ(bar.style, (MainWindowStyle{false, true, false, 3, true}));
}

TEST_F(PrimarySection, WrittenSectionReadsBack) {
    // Six bands go in and three come out: Workspace, Custom and Output, renumbered from 1 in bar
    // order. Primary, Align and Hidden leave no line.
    bar.bands = {{"Primary", {1, 1, 1, 1, 1, 1}, 0},  {"Workspace", {0, 1, 2, 3, 4, 5}, 1},
                 {"Align", {1, 1, 1, 1, 1, 1}, 0},    {"Custom", {-1, 20, 30, 40, 50, 60}, 0},
                 {"Output", {7, 7, 7, 7, 7, 7}, 1},   {"Hidden", {8, 8, 8, 8, 8, 8}, 1}};
    bar.style = MainWindowStyle{true, false, true, 1, false};
    for (int16_t w = 1; w <= 5; ++w) {
        PrimaryPrintSettings& p = bar.print[w];
        // The left margin of 100 times the window number shows which window a written line came
        // from: 200 in MD, 300 in OP, 400 in GR.
        p = {w % 2 == 1, true, static_cast<int16_t>(w), false, true, 100 * w, 200, 300, 400, 2, 9, true, false};
    }
    bar.saveOnExit = true;
    IOFILES::SettingsState().ToolbarCustomized = true;
    // An unrelated section is present to show that writing leaves it untouched and adds the new
    // section after it.
    writeSettings("[A]\r\nx=1\r\n");
    ASSERT_TRUE(IOFILES::WriteToolbarAndPrintSettings());
    EXPECT_EQ(settingsText(),
              "[A]\r\nx=1\r\n[Primary]\r\n0.NumToolbars= 3\r\n0.Band1= Workspace,0,1,2,3,4,5\r\n"
              "0.Band2= Custom,-1,20,30,40,50,60\r\n0.Band3= Output,7,7,7,7,7,7\r\n"
              "ShowJctTooltips= True\r\nShowToolbarTooltips= False\r\nShowToolboxTooltips= True\r\n"
              "ToolbarsTextStyle= 1\r\nDockableMainMenu= False\r\n"
              "WS PRINT=True,True,1,False,True,100,200,300,400,2,9,True,False\r\n"
              "MD PRINT=200,200,300,400,2,9\r\nOP PRINT=300,200,300,400,2,9\r\nGR PRINT=400,200,300,400,2,9\r\n"
              "VR PRINT=True,True,5,False,True,500,200,300,400,2,9,True,False\r\nPrimarySave=True\r\n \r\n");
    // The layout is saved once, to the same path from which single bands are loaded.
    EXPECT_EQ(bar.saved, (std::vector<std::string>{"|" + IOFILES::SettingsState().PathObjs[6].FileNameAndPath()}));
    // The flag was set before the write, and a successful write clears it.
    EXPECT_FALSE(IOFILES::SettingsState().ToolbarCustomized);
    EXPECT_EQ(bar.toolUpdates, 1);

    FakeCommandBar fresh;
    // While this inner link lives, the reader fills the empty window, so the values checked below
    // can only have come from the file.
    Link<IOFILES::PrimaryWindowsTarget>::Scoped freshLink{&fresh};
    IOFILES::ReadToolbarAndPrintSettings();
    ASSERT_EQ(fresh.bands.size(), 3u);
    // Bands are created in file order, so Custom is at index 1 here but at index 3 in the window
    // it was written from.
    EXPECT_EQ(fresh.bands[1].name, "Custom");
    EXPECT_EQ(fresh.bands[1].docking, bar.bands[3].docking);
    EXPECT_EQ(fresh.style, bar.style);
    EXPECT_EQ(fresh.print[1], bar.print[1]);
    EXPECT_EQ(fresh.print[5], bar.print[5]);
    // The middle windows keep only margins, orientation and paper size.
    EXPECT_EQ(fresh.print[2].MarginLeft, 200);
    EXPECT_FALSE(fresh.print[2].AllBW);
    EXPECT_TRUE(fresh.saveOnExit);
}

TEST_F(PrimarySection, ToolboxLabelGoesBelowTheLowestVisibleImage) {
    // The visible image that reaches lowest ends at 960 + 480 = 1440, and the hidden one at 5000
    // is ignored. The width leaves one pixel on each side: 1500 - 2 * 15 = 1470. Without images
    // the label goes to 0.
    bar.geometry.Images = {{0, 480, true}, {960, 480, true}, {5000, 480, false}};
    bar.geometry.BackgroundWidth = 1500;
    bar.geometry.PixelTwips = 15;
    IOFILES::PositionToolboxLabel();
    EXPECT_EQ(bar.label, (IOFILES::ToolboxLabelPlacement{1440, 15, 1470}));
    bar.geometry.Images.clear();
    IOFILES::PositionToolboxLabel();
    EXPECT_EQ(bar.label, (IOFILES::ToolboxLabelPlacement{0, 15, 1470}));
}

TEST_F(PrimarySection, ReadingTheToolboxPlacesItsCaptionBelowTheTools) {
    bar.geometry.Images = {{0, 480, true}, {960, 480, true}};
    bar.geometry.BackgroundWidth = 1500;
    bar.geometry.PixelTwips = 15;
    // Starts from values no placement here gives, so the check below proves that reading the
    // toolbox moved the label.
    bar.label = IOFILES::ToolboxLabelPlacement{-1, -1, -1};
    writeSettings("TITLE\r\n[TOOLBOX PREFERENCES]\r\nNumberOfToolsUsed=2\r\nToolsUsed=8,1\r\n \r\n");
    IOFILES::ReadToolboxPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(IOFILES::SettingsState().ToolboxTools.Tools[8].Position, 1);
    EXPECT_EQ(bar.label, (IOFILES::ToolboxLabelPlacement{1440, 15, 1470}));
    // Empties the tool record in the global state, which the fixture's TearDown does not reset
    // itself.
    IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
}

}  // namespace
}  // namespace settings_test
