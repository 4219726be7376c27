#include "ui/compressor/LibrarySuggestionSources.h"
#include "files/Model.h"

#include "model/compressors/CompressorTestSupport.h"
#include "files/databases/DatabaseLinks.h"
#include "files/databases/Databases.h"
#include "model/junctions/CCustomJct.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

using namespace CompressorSuggestions;

namespace {

class FixedPoint : public OperatingPointSource {
public:
    OperatingPoint OperatingPointOf(int16_t jctIndex) override {
        asked = jctIndex;
        return {20.0f, 10.0f, 0.075f};
    }
    int16_t asked = 0;
};

class LibrarySourcesTest : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    ~LibrarySourcesTest() override {
        DatabasesState().Databases.Clear();
        DatabasesState().NumDefaultDatabases = 0;
    }

    // The entry line of a compressor component: its tables, then its own record.
    static std::string componentLine(const std::string& name, CJctCompressor& compressor, const std::string& tables) {
        return name + ",16040007,2," + tables + compressor.BuildJctTypeData(true);
    }
    // A database file of that description holding the compressor lines (and one screen section).
    std::string writeDatabase(const std::string& file, const std::string& description,
                              const std::vector<std::string>& compressors) const {
        const std::string path = (folder.path() / file).string();
        std::ofstream out(path, std::ios::binary);
        out << description << "\r\n\r\n[Compressor/Fan List]\r\nNumber= " << compressors.size() << "\r\n";
        for (const std::string& line : compressors) out << line << "\r\n";
        out << "\r\n[Screen List]\r\nNumber= 0\r\n";
        return path;
    }
    static CDatabaseObject connection(const std::string& path, const std::string& description, bool components) {
        CDatabaseObject db;
        db.ParseDBInfo("1,2," + std::string(components ? "1," : "0,") + description + ",1,4,None", path);
        return db;
    }
    static std::vector<std::string> names(const std::vector<Candidate>& candidates) {
        std::vector<std::string> out;
        for (const Candidate& c : candidates) out.push_back(c.Name);
        return out;
    }

    // A two-speed blower on polynomial curves: 25 and 34 psid at no flow, falling 0.05 psid per (ft3/sec)^2.
    std::string blowerLine(const std::string& name) {
        auto blower = loose();
        blower->FlowUnits = "ft3/sec";
        blower->PressureUnits = "psid";
        blower->PowerUnits = "Percent";
        for (float shutoff : {25.0f, 34.0f}) {
            blower->AddPumpConfig();
            CCompressorConfiguration& c = *blower->CompConfig(blower->NumConfigs());
            c.RPM = shutoff * 100.0f;
            c.NumCurveFitConsts = 3;
            c.CurveFitConstant(0, shutoff);
            c.CurveFitConstant(1, 0.0f);
            c.CurveFitConstant(2, -0.05f);
            c.NumEffCurveFitConsts = 0;
        }
        return componentLine(name, *blower, "0");
    }
    // A fan on an X-Y table through 20 psid at 10 ft3/sec.
    std::string fanLine(const std::string& name) {
        auto fan = loose();
        fan->FlowUnits = "ft3/sec";
        fan->PressureUnits = "psid";
        fan->PowerUnits = "Percent";
        fan->AddPumpConfig();
        fan->CompConfig(1)->CurveFitType = 2;
        CRawDataSet table;
        table.RefKey = "FanCurve";
        table.ResetNumYGroups(2);
        for (float q : {0.0f, 10.0f, 20.0f}) {
            const int32_t i = table.AddXYData(q, 30.0f - q, 1, -2);
            table.AddXYData(q, 50.0f, 2, i);
        }
        return componentLine(name, *fan, "1," + table.BuildDataSetData(true));
    }
    // A fixed-flow component offers no curve.
    std::string fixedLine(const std::string& name) {
        auto fixed = loose();
        fixed->CompressorType(CompressorModel::FixedMassFlow);
        return componentLine(name, *fixed, "0");
    }

    testsupport::TempFolder folder;
    ConnectedEngineeringDatabases engineeringDatabases;
    Link<EngineeringDatabases>::Scoped engineeringLink{&engineeringDatabases};
};

TEST_F(LibrarySourcesTest, CandidatesComeFromTheChosenDatabaseFilesWithTheirTables) {
    const std::string vendor = writeDatabase("vendor.dat", "Vendor A", {blowerLine("Blower"), fanLine("Fan"),
                                                                         fixedLine("Fixed")});
    CDatabaseObject chosen;
    chosen.ParseDBInfo("0,Vendor A,1,1,None", vendor);
    SuggestionSources::DatabaseChoice choice;
    choice.SourceType = 3;
    choice.DatabaseNum = -1;
    choice.Database = &chosen;

    FixedPoint results;
    LibrarySuggestionSources sources(OpenModel(), results);
    const OperatingPoint point = sources.OperatingPointOf(4);
    EXPECT_EQ(results.asked, 4);
    sources.LoadCandidates(choice);
    std::vector<SuggestionSources::Source> where;
    const std::vector<Candidate> candidates = sources.Candidates(point, where);
    ASSERT_EQ(candidates.size(), 3u);
    ASSERT_EQ(where.size(), 3u);
    EXPECT_EQ(candidates[0].Name, "Blower");
    EXPECT_NEAR(candidates[0].PressureRise, 20.0f, 1e-3);
    EXPECT_NEAR(candidates[1].PressureRise, 29.0f, 1e-3);
    EXPECT_EQ(candidates[2].Name, "Fan");
    EXPECT_NEAR(candidates[2].PressureRise, 20.0f, 1e-3);
    EXPECT_EQ(where[2].DatabaseTitle, "Vendor A");
    EXPECT_EQ(where[2].DatabaseFile, vendor);

    const CRawDataSet* raw = nullptr;
    CJctCompressor* second = sources.CandidateCompressor(1, raw);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CurrentConfig, 2);
    EXPECT_EQ(raw, nullptr);
    CJctCompressor* tabled = sources.CandidateCompressor(2, raw);
    ASSERT_NE(tabled, nullptr);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->NumDataPoints(), 3);
    EXPECT_EQ(sources.CandidateCompressor(3, raw), nullptr);

    // A new choice releases the earlier components; a single source without a database loads nothing.
    choice.Database = nullptr;
    sources.LoadCandidates(choice);
    where.clear();
    EXPECT_TRUE(sources.Candidates(point, where).empty());
}

TEST_F(LibrarySourcesTest, EachSourceOptionReadsItsOwnDatabases) {
    const std::string internal = writeDatabase("internal.dat", "Internal", {fanLine("Internal Fan")});
    const std::string local = writeDatabase("local.dat", "Local", {blowerLine("Local Blower")});
    // Connected, but its components are not in use.
    const std::string plant = writeDatabase("plant.dat", "Plant", {fanLine("Plant Fan")});
    // Listed but not connected, and a listed file that has gone.
    const std::string old = writeDatabase("old.dat", "Old", {fanLine("Old Fan")});
    const std::string gone = (folder.path() / "gone.dat").string();
    DatabasesState().Databases.Add(connection(internal, "Internal", true));
    DatabasesState().Databases.Add(connection(local, "Local", true));
    DatabasesState().Databases.Add(connection(plant, "Plant", false));
    DatabasesState().NumDefaultDatabases = 2;
    std::vector<AvailableDatabaseEntry> listed;
    for (const auto& [path, description, kind] : {std::tuple{internal, "Internal", 1}, std::tuple{local, "Local", 2},
                                                  std::tuple{plant, "Plant", 4}, std::tuple{old, "Old", 4},
                                                  std::tuple{gone, "Gone", 4}}) {
        AvailableDatabaseEntry entry;
        entry.Path = path;
        entry.Description = description;
        entry.Kind = static_cast<int16_t>(kind);
        listed.push_back(entry);
    }

    CDatabaseObject localObject;
    localObject.ParseDBInfo("0,Local,1,2,None", local);
    CDatabaseObject plantObject;
    plantObject.ParseDBInfo("0,Plant,1,4,None", plant);
    const struct {
        int16_t source;
        int16_t number;
        const CDatabaseObject* database;
        std::vector<std::string> names;
        std::vector<std::string> titles;
    } cases[] = {
        {1, 0, nullptr, {"Internal Fan", "Local Blower", "Local Blower"}, {"Internal", "Local", "Local"}},
        {2, 2, &localObject, {"Local Blower", "Local Blower"}, {"Local", "Local"}},
        {4, 0, nullptr,
         {"Internal Fan", "Local Blower", "Local Blower", "Plant Fan", "Old Fan"},
         {"Internal", "Local", "Local", "Plant", "Old"}},
        // A listed database chosen in the selection window: its listed entry names the source.
        {0, 3, &plantObject, {"Plant Fan"}, {"Plant"}},
    };
    FixedPoint results;
    LibrarySuggestionSources sources(OpenModel(), results);
    for (const auto& c : cases) {
        SuggestionSources::DatabaseChoice choice;
        choice.SourceType = c.source;
        choice.DatabaseNum = c.number;
        choice.Database = c.database;
        choice.Listed = listed;
        sources.LoadCandidates(choice);
        std::vector<SuggestionSources::Source> where;
        const std::vector<Candidate> candidates = sources.Candidates({20.0f, 10.0f, 0.075f}, where);
        EXPECT_EQ(names(candidates), c.names) << c.source;
        std::vector<std::string> titles;
        for (const auto& w : where) titles.push_back(w.DatabaseTitle);
        EXPECT_EQ(titles, c.titles) << c.source;
    }
}

TEST_F(LibrarySourcesTest, AListedDatabaseIsChosenInTheSelectionWindowWithoutBrowsing) {
    std::vector<AvailableDatabaseEntry> listed;
    for (const auto& [description, kind] : {std::pair{"Internal", 1}, std::pair{"Local", 2}, std::pair{"Vendor", 4}}) {
        AvailableDatabaseEntry entry;
        entry.Path = (folder.path() / (std::string(description) + ".dat")).string();
        entry.Description = description;
        entry.Kind = static_cast<int16_t>(kind);
        listed.push_back(entry);
    }
    FixedPoint results;
    LibrarySuggestionSources sources(OpenModel(), results);
    platform::ui::TestScript script;
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& form) {
        ASSERT_EQ(form.LST_Databases.listCount(), 1);
        EXPECT_EQ(form.LST_Databases.list(0), "Vendor");
        EXPECT_FALSE(form.BTN_Browse.visible());
        form.LST_Databases.user().choose(0);
        form.BTN_Select.user().click();
    });
    std::string path;
    EXPECT_TRUE(sources.SelectListedDatabase(listed, path));
    EXPECT_EQ(path, listed[2].Path);
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& form) { form.BTN_Cancel.user().click(); });
    EXPECT_FALSE(sources.SelectListedDatabase(listed, path));
    EXPECT_TRUE(script.done());
}

TEST_F(LibrarySourcesTest, BasesAreTheModelsRunningCompressorsInNumberOrder) {
    placed(9, 1);
    placed(3, 2);
    auto off = placed(5, 3);
    off->SpecialCondition(1);
    model.JunctionList().NumJcts = 3;
    FixedPoint results;
    LibrarySuggestionSources sources(OpenModel(), results);
    const auto bases = sources.BasisCompressors();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0].JctIndex, 2);
    EXPECT_EQ(bases[1].JctIndex, 1);
    EXPECT_EQ(bases[0].NumberAndName, model.JunctionList().Junctions[2]->NumberAndName(true, 3, false));
}

}  // namespace
