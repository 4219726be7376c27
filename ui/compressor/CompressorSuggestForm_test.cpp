/*
 * Drives the suggestion form through simulated clicks and typing, then checks its grid, labels,
 * exports, curve window and database loads. TwoDatabases computes its candidates with the real
 * CandidatesOf, DatabasesWithCurves adds the compressor to be plotted, and RecordingSources notes
 * the loads the form asks for. The sources are built before the form, because the form keeps
 * working with them while it is open. Replies to dialogs, menus and messages are queued in the
 * script before the click that needs them. Grid row 0 is the header, so n matches give n + 1 rows.
 */
#include "ui/compressor/CompressorSuggestForm.h"

#include "foundation/CommonFiles.h"
#include "model/compressors/CJctCompressor.h"
#include "testsupport/TempFolder.h"
#include "ui/compressor/CompressorGraphForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesBuilt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

using namespace platform;
using namespace platform::ui;
using namespace CompressorSuggestions;

namespace {

// Two databases: one with a three-speed blower and a fixed-flow fan, one with a single fan.
class TwoDatabases : public SuggestionSources {
public:
    // 20 psid, 10 ft3/sec and 0.075 lbm/ft3. The member is public so that a test can replace it
    // before the form is built.
    OperatingPoint basis{20.0f, 10.0f, 0.075f};
    std::vector<Basis> BasisCompressors() override { return {{3, "J3   Main Blower"}}; }
    // Any junction other than 3 gets the default point, whose pressure rise of -1 makes usable()
    // false.
    OperatingPoint OperatingPointOf(int16_t jctIndex) override { return jctIndex == 3 ? basis : OperatingPoint{}; }
    // Fills two parallel lists: sources gets one entry for each candidate added, so the same
    // position in both describes the same configuration.
    std::vector<Candidate> Candidates(const OperatingPoint& point, std::vector<Source>& sources) override {
        std::vector<Candidate> all;
        auto add = [&](CJctCompressor& comp, const std::string& name, const Source& source) {
            for (const Candidate& c : CandidatesOf(comp, name, {}, point)) {
                all.push_back(c);
                sources.push_back(source);
            }
        };
        CJctCompressor blower;
        blower.FlowUnits = "ft3/sec";
        blower.PressureUnits = "psid";
        // At 10 ft3/sec the three curves lose 0.05 x 100 = 5 psid, which leaves 20, 25 and 29
        // psid, or 100, 125 and 145 % of the basis. The tests choose their pressure windows around
        // these values.
        for (float shutoff : {25.0f, 30.0f, 34.0f}) {
            blower.AddPumpConfig();
            // Configurations count from 1, so right after AddPumpConfig the count is also the
            // index of the new one. It also yields the speeds 1200, 2400 and 3600.
            CCompressorConfiguration& c = *blower.CompConfig(blower.NumConfigs());
            c.RPM = 1200.0f * blower.NumConfigs();
            c.NumCurveFitConsts = 3;
            c.CurveFitConstant(0, shutoff);
            c.CurveFitConstant(2, -0.05f);
            // With no efficiency constants the candidate gets no best-efficiency flow, so it fails
            // the BEP window while that is switched on.
            c.NumEffCurveFitConsts = 0;
        }
        add(blower, "blower", {"Vendor A", "a.dat"});
        CJctCompressor fixed;
        // A type other than 0 makes CandidatesOf return at once, so this fan adds nothing to
        // either list although it has a configuration.
        fixed.CompressorType(1);
        fixed.AddPumpConfig();
        add(fixed, "Fixed Fan", {"Vendor A", "a.dat"});
        CJctCompressor fan;
        fan.FlowUnits = "ft3/sec";
        fan.PressureUnits = "psid";
        fan.AddPumpConfig();
        CCompressorConfiguration& c = *fan.CompConfig(1);
        c.NumCurveFitConsts = 1;
        // A single constant is a flat curve: 20 psid at whatever flow, exactly 100 % of the basis.
        // RPM is left unset, which the grid shows as N/A.
        c.CurveFitConstant(0, 20.0f);
        c.NumEffCurveFitConsts = 0;
        add(fan, "Axial", {"Vendor B", "b.dat"});
        return all;
    }
};

}  // namespace

TEST(CompressorSuggestForm, SearchListsTheMatchesSortedAndSendsThemOut) {
    TestScript script;
    TwoDatabases databases;
    CompressorSuggestForm form(databases);
    form.Show();
    EXPECT_EQ(form.caption(), "Suggested Compressors/Fans");
    // Three configurations and one single-curve fan: the fixed-flow fan is never a candidate.
    ASSERT_EQ(form.CandidateList.size(), 4u);
    // Default criteria need efficiency data for the BEP window: nothing matches, quietly while opening.
    EXPECT_TRUE(form.Matches.empty());
    EXPECT_TRUE(script.messages().empty());

    // The BEP check is on by default, so this click turns it off and leaves pressure as the sole
    // filter.
    form.CHK_BEP.user().click();
    form.TXT_PressureAtLeast.user().type("100");
    form.TXT_PressureAtMost.user().type("100");
    form.BTN_Search.user().click();
    // 25 - 0.05 x 100 = 20 psid matches exactly; the axial fan's 20 psid too.
    ASSERT_EQ(form.GRD_Pumps.rows(), 3);
    EXPECT_EQ(form.GRD_Pumps.textMatrix(1, 1), "blower");
    EXPECT_EQ(form.GRD_Pumps.textMatrix(1, 2), "1200");
    EXPECT_EQ(form.GRD_Pumps.textMatrix(2, 1), "Axial");
    EXPECT_EQ(form.GRD_Pumps.textMatrix(2, 2), "N/A");
    EXPECT_EQ(form.GRD_Pumps.textMatrix(1, 7), "N/A");
    // No row has been clicked yet, so the label already follows the first listed match, the blower
    // from Vendor A.
    EXPECT_EQ(form.LBL_Database.caption(), "Database: Vendor A");

    // The list is reordered by the option click itself, without another press of Search.
    form.OPT_Sort[2].user().click();
    EXPECT_EQ(form.GRD_Pumps.textMatrix(1, 1), "Axial");  // "A" before "b"

    // The upper limit becomes 1.6 x 20 = 32 psid, which lets in the 25 and 29 psid curves. Four
    // matches and the header make five rows.
    form.TXT_PressureAtMost.user().type("160");
    form.BTN_Search.user().click();
    EXPECT_EQ(form.GRD_Pumps.rows(), 5);

    form.BTN_CopyAll.user().click();
    const std::string copied = system::clipboard().GetText();
    // rfind with start position 0 can match only at the beginning, so this checks how the text
    // starts. The basis name keeps its inner spaces.
    EXPECT_EQ(copied.rfind("Suggested Pumps\r\n\r\nJ3   Main Blower Operating Data:\r\n", 0), 0u) << copied;
    // The exported label is the caption with its ampersand, followed by the text as typed.
    EXPECT_NE(copied.find("At &Most (%):\t160\r\n"), std::string::npos);
    EXPECT_NE(copied.find("\tPressure (psid)\t"), std::string::npos);
    EXPECT_NE(copied.find("\tVendor B\tb.dat"), std::string::npos);

    testsupport::TempFolder folder;
    const std::string path = (folder.path() / "suggestions.txt").string();
    script.expectFileDialog("Save Suggestions As").choose(path);
    form.BTN_SendToFile.user().click();
    const std::string written = testsupport::readWholeFile(path);
    // The file holds the same line as the clipboard, but with a comma where the clipboard has a
    // tab.
    EXPECT_NE(written.find("At &Most (%):,160\r\n"), std::string::npos) << written;
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
}

TEST(CompressorSuggestForm, AnUnsolvedBasisFindsNothing) {
    TestScript script;
    TwoDatabases databases;
    // A zero pressure rise and flow make the point unusable, so FindMatches returns before it
    // looks at a single candidate.
    databases.basis = OperatingPoint{0.0f, 0.0f, 0.0f};
    CompressorSuggestForm form(databases);
    form.Show();
    form.CHK_BEP.user().click();
    form.TXT_PressureAtLeast.user().type("0");
    // Queued after Show because the search made while opening reports nothing; the message belongs
    // to the button.
    script.expectMessage("Could not find any compressor/fans that meet the criteria.");
    form.BTN_Search.user().click();
    EXPECT_EQ(form.GRD_Pumps.rows(), 1);
}

namespace {

// The databases of the search, also handing out the compressor behind a candidate for its curve.
class DatabasesWithCurves : public TwoDatabases {
public:
    DatabasesWithCurves() {
        compressor.PowerUnits = "Percent";
        compressor.AddPumpConfig();
        compressor.CompConfig(1)->NumCurveFitConsts = 1;
        compressor.CompConfig(1)->CurveFitConstant(0, 20.0f);
    }
    // Records which candidate was asked for and lends out the member compressor, which stays owned
    // by this object. The table pointer is set to null because the curve comes from constants.
    CJctCompressor* CandidateCompressor(int candidate, const CRawDataSet*& rawData) override {
        asked.push_back(candidate);
        rawData = nullptr;
        compressor.CurrentConfig = 1;
        return &compressor;
    }
    CJctCompressor compressor;
    std::vector<int> asked;
};

}  // namespace

// Runs one case per menu entry, plus a second one for entry 3 with pressure in feet, and inspects
// the graph form while it is open. Mass flow is 10 x 0.075 = 0.75 lbm/sec, or 45 lbm/min;
// volumetric flow is 10 x 60 = 600 ft3/min. A head in feet is 20 x 144 / 0.075 = 38400.
TEST(CompressorSuggestForm, ShowCurveHandsTheOperatingPointInTheUnitsOfTheChosenPlot) {
    ParameterUnitPreferences& prefs = Units::ActiveParameterPreferences();
    // prefs refers to the active preferences themselves, so the assignments below change what the
    // form reads. This copy is what the last line of the test puts back.
    const ParameterUnitPreferences saved = prefs;
    prefs.PreferredUnits[Units::VolumetricFlowRateUnits] = "ft3/min";
    prefs.PreferredUnits[Units::MassFlowRateUnits] = "lbm/min";
    prefs.PreferredUnits[Units::PressureDifferentialUnits] = "psid";
    // Basis: 20 psid at 10 ft3/sec and 0.075 lbm/ft3.
    const struct {
        int tool;
        int16_t pressureType;
        const char* pressureUnits;
        int16_t source;
        int16_t flowType;
        float flow;
        float pressure;
    } cases[] = {
        {1, 1, "psid", 0, 0, 600.0f, 20.0f},
        {2, 1, "psid", 0, 1, 45.0f, 20.0f},
        {3, 1, "psid", 1, 0, 600.0f, 20.0f},
        {3, 0, "feet", 1, 0, 600.0f, 38400.0f},
    };
    for (const auto& c : cases) {
        TestScript script;
        DatabasesWithCurves databases;
        databases.compressor.FlowType = 0;
        databases.compressor.FlowUnits = "ft3/min";
        databases.compressor.PressureType = c.pressureType;
        databases.compressor.PressureUnits = c.pressureUnits;
        CompressorSuggestForm form(databases);
        form.Show();
        form.CHK_BEP.user().click();
        form.TXT_PressureAtLeast.user().type("100");
        form.TXT_PressureAtMost.user().type("100");
        form.BTN_Search.user().click();
        ASSERT_EQ(form.GRD_Pumps.rows(), 3);
        // Row 2 is Axial, the last of the four candidates but the second match. This makes the
        // grid row differ from the candidate position that the form has to pass on.
        form.GRD_Pumps.user().click(2, 1);
        script.expectPopup("Show Curve").pick(c.tool);
        // The handler runs while the graph form is modal, so it has to close the form itself
        // before the click on Show Curve can return.
        script.onModal<CompressorGraphForm>([&c](CompressorGraphForm& g) {
            EXPECT_EQ(g.CustomName, "Axial");
            EXPECT_EQ(g.ParameterSource, c.source);
            EXPECT_EQ(g.OperatingFlowType, c.flowType);
            // The tolerance scales with the expected value: 0.06 for a flow of 600 and 3.84 for
            // 38400 feet.
            EXPECT_NEAR(g.OperatingFlow, c.flow, c.flow * 1e-4) << c.tool;
            EXPECT_NEAR(g.OperatingPressure, c.pressure, c.pressure * 1e-4) << c.tool;
            EXPECT_FLOAT_EQ(g.OperatingDensity, 0.075f);
            g.BTN_Close.user().click();
        });
        form.BTN_ShowCurve.user().click();
        ASSERT_EQ(databases.asked.size(), 1u);
        // The number handed to CandidateCompressor is a 0-based position in CandidateList, not a
        // grid row.
        EXPECT_EQ(form.CandidateList[static_cast<size_t>(databases.asked[0])].Name, "Axial");
    }
    // Closing the menu without a choice shows nothing.
    {
        TestScript script;
        DatabasesWithCurves databases;
        CompressorSuggestForm form(databases);
        form.Show();
        form.CHK_BEP.user().click();
        form.TXT_PressureAtLeast.user().type("100");
        form.TXT_PressureAtMost.user().type("100");
        form.BTN_Search.user().click();
        form.GRD_Pumps.user().click(1, 1);
        script.expectPopup("Show Curve").cancel();
        form.BTN_ShowCurve.user().click();
        // An empty list proves that the compressor is fetched after a menu entry is picked, not
        // before the menu opens.
        EXPECT_TRUE(databases.asked.empty());
    }
    prefs = saved;
}

TEST(CompressorSuggestForm, HelpOpensItsTopic) {
    TestScript script;
    TwoDatabases databases;
    CompressorSuggestForm form(databases);
    form.Show();
    // The request list is shared state, so it is emptied first to make the count of one below
    // belong to this click.
    platform::system::clearHelpRequests();
    form.BTN_Help.user().click();
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 590);
}

namespace {

// Databases listed by a fake that records every load: entry 2 the local user database.
class RecordingSources : public TwoDatabases {
public:
    // Writes three small database files and lists them in the same order. Binary mode keeps the
    // \r\n pairs as written, and the temporary stream closes at the end of its statement, so the
    // content is on disk before a form opens the file.
    explicit RecordingSources(const std::filesystem::path& folder) {
        for (const auto& [file, description, kind] :
             {std::tuple{"internal.dat", "Internal", 1}, std::tuple{"local.dat", "Local User, Plant A", 2},
              std::tuple{"vendor.dat", "Vendor A", 4}}) {
            AvailableDatabaseEntry entry;
            entry.Path = (folder / file).string();
            entry.Description = description;
            entry.Kind = static_cast<int16_t>(kind);
            listed.push_back(entry);
            std::ofstream(entry.Path, std::ios::binary) << description << "\r\n\r\n[Compressor/Fan List]\r\nNumber= 0\r\n";
        }
    }
    std::vector<AvailableDatabaseEntry> ListDatabases() override { return listed; }
    bool SelectListedDatabase(const std::vector<AvailableDatabaseEntry>& offered, std::string& path) override {
        offeredCount = offered.size();
        // An empty selection plays the user cancelling: path stays untouched and the result is
        // false.
        if (!selection) return false;
        path = *selection;
        return true;
    }
    // Holds copies of the file name and description, so a test can still check an earlier load
    // after the form has moved on to another database.
    struct Load {
        int16_t source;
        int16_t number;
        bool database;
        std::string file;
        std::string description;
    };
    // Only records the request. The candidates still come from TwoDatabases, so the list does not
    // depend on the database chosen here.
    void LoadCandidates(const DatabaseChoice& choice) override {
        loads.push_back({choice.SourceType, choice.DatabaseNum, choice.Database != nullptr,
                         choice.Database ? choice.Database->FileName : "",
                         choice.Database ? choice.Database->Description : ""});
    }
    std::vector<AvailableDatabaseEntry> listed;
    std::optional<std::string> selection;
    size_t offeredCount = 0;
    std::vector<Load> loads;
};

}  // namespace

TEST(CompressorSuggestForm, TheSourceOptionLoadsTheChosenDatabases) {
    TestScript script;
    testsupport::TempFolder folder;
    RecordingSources databases(folder.path());
    CompressorSuggestForm form(databases);
    form.Show();
    // Opening searches every connected database.
    ASSERT_EQ(databases.loads.size(), 1u);
    EXPECT_EQ(databases.loads[0].source, 1);
    EXPECT_FALSE(databases.loads[0].database);
    EXPECT_TRUE(form.OPT_SourceDBType[1].value());
    EXPECT_FALSE(form.BTN_SelectDatabase.enabled());
    EXPECT_FALSE(form.LBL_SourceDBFileNameHeader.enabled());
    EXPECT_EQ(form.OPT_SourceDBType[2].caption(), "Local &User Database");
    // The sort options are a group of their own.
    EXPECT_TRUE(form.OPT_Sort[0].value());

    // The local user database: its connection is built from the listed entry and its file.
    form.OPT_SourceDBType[2].user().click();
    ASSERT_EQ(databases.loads.size(), 2u);
    EXPECT_EQ(databases.loads[1].source, 2);
    // The number is the 1-based position in the listed databases, so 2 stands for listed[1].
    EXPECT_EQ(databases.loads[1].number, 2);
    EXPECT_EQ(databases.loads[1].file, databases.listed[1].Path);
    EXPECT_EQ(databases.loads[1].description, "Local User, Plant A");
    ASSERT_NE(form.SourceDBObj, nullptr);
    // The file's compressor section is marked; it has no fluids.
    EXPECT_NE(form.SourceDBObj->DBField(DatabaseSection::Components), SectionFlag::Absent);
    EXPECT_EQ(form.SourceDBObj->DBField(DatabaseSection::Fluids), SectionFlag::Absent);
    EXPECT_EQ(form.SourceDBObj->DBSourceType, DatabaseSource::LocalUser);
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "Local User, Plant A");
    EXPECT_EQ(form.LBL_SourceDBFileName.caption(), CommonFiles::ShortenPathForDisplay(databases.listed[1].Path, 100));
    EXPECT_TRUE(form.LBL_SourceDBFileNameHeader.enabled());
    EXPECT_TRUE(form.OPT_Sort[0].value());

    // A listed external database: nothing is searched until one is chosen.
    form.OPT_SourceDBType[0].user().click();
    EXPECT_TRUE(form.BTN_SelectDatabase.enabled());
    EXPECT_FALSE(form.BTN_Search.enabled());
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "");
    // Choosing this option still issues a load, but one without a database, so nothing remains of
    // the local user database.
    ASSERT_EQ(databases.loads.size(), 3u);
    EXPECT_FALSE(databases.loads[2].database);
    // Cancelling the selection changes nothing.
    form.BTN_SelectDatabase.user().click();
    EXPECT_EQ(databases.offeredCount, 3u);
    EXPECT_EQ(databases.loads.size(), 3u);
    // The chosen file is found among the listed databases by its description.
    databases.selection = databases.listed[2].Path;
    form.BTN_SelectDatabase.user().click();
    ASSERT_EQ(databases.loads.size(), 4u);
    // The number is again the list position, 3, and not the entry's Kind, which is 4.
    EXPECT_EQ(databases.loads[3].number, 3);
    EXPECT_EQ(databases.loads[3].file, databases.listed[2].Path);
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "Vendor A");
    EXPECT_EQ(form.FindDatabaseByTitle("Vendor A"), 3);
    // Titles are compared with regard to case, and 0 means not found.
    EXPECT_EQ(form.FindDatabaseByTitle("vendor a"), 0);
    // A browsed file that no listed database describes is searched as it is.
    const std::string other = (folder.path() / "other.dat").string();
    std::ofstream(other, std::ios::binary) << "Other Vendor\r\n\r\n[Compressor/Fan List]\r\nNumber= 0\r\n";
    databases.selection = other;
    form.BTN_SelectDatabase.user().click();
    ASSERT_EQ(databases.loads.size(), 5u);
    // The description "Other Vendor" is in no listed entry, so the number is 0, yet the connection
    // to the file is passed along.
    EXPECT_EQ(databases.loads[4].number, 0);
    EXPECT_EQ(databases.loads[4].file, other);
    EXPECT_EQ(databases.loads[4].description, "Other Vendor");

    // Every listed database.
    form.OPT_SourceDBType[4].user().click();
    ASSERT_EQ(databases.loads.size(), 6u);
    EXPECT_EQ(databases.loads[5].source, 4);
    EXPECT_EQ(form.LBL_SourceDBFileName.caption(), "");
    EXPECT_FALSE(form.LBL_SourceDBTitleHeader.enabled());
}

TEST(CompressorSuggestForm, AnExternalFileMustHoldDatabaseSections) {
    TestScript script;
    testsupport::TempFolder folder;
    RecordingSources databases(folder.path());
    CompressorSuggestForm form(databases);
    form.Show();
    form.OPT_SourceDBType[3].user().click();
    EXPECT_TRUE(form.BTN_SelectDatabase.enabled());
    // Loads are counted from here, since opening the form and choosing the option may already have
    // caused some.
    const size_t before = databases.loads.size();

    script.expectFileDialog("Select External Database").cancel();
    form.BTN_SelectDatabase.user().click();
    EXPECT_EQ(databases.loads.size(), before);

    script.expectFileDialog("Select External Database").choose(databases.listed[2].Path);
    form.BTN_SelectDatabase.user().click();
    ASSERT_EQ(databases.loads.size(), before + 1);
    EXPECT_EQ(databases.loads.back().source, 3);
    // This is a listed file, but with this option the number is -1: the file is taken as chosen,
    // without a position in the list.
    EXPECT_EQ(databases.loads.back().number, -1);
    EXPECT_EQ(databases.loads.back().file, databases.listed[2].Path);
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "Vendor A");

    const std::string notes = (folder.path() / "notes.dat").string();
    // Plain text without a bracketed section heading, which is what the form rejects.
    std::ofstream(notes, std::ios::binary) << "Shopping\r\nmilk\r\nbread\r\n";
    script.expectFileDialog("Select External Database").choose(notes);
    script.expectMessage("This is not a valid engineering database. It does not contain any database sections.");
    form.BTN_SelectDatabase.user().click();
    // A rejected file still causes a load, now without a database, so Vendor A is dropped instead
    // of staying selected behind the message.
    ASSERT_EQ(databases.loads.size(), before + 2);
    EXPECT_FALSE(databases.loads.back().database);
    EXPECT_EQ(form.SourceDBObj, nullptr);
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "");
    EXPECT_EQ(form.LBL_SourceDBFileName.caption(), "");
}
