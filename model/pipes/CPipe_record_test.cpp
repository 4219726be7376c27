// Checks the pipe record: round trips of new and fully filled pipes, notes of any length, the conversion of
// older records from testdata/pipes, and that damaged records read without harm.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeTestSupport.h"

namespace {

using PipeRecord = pipetest::PipeModelTest;

// A record read into the model handed; by default into a model of its own with the built-in preferences.
CPipe parsed(const std::string& record, double version, PipesModelModuleState& model) {
    // Each read starts from a newly made pipe, so what a short or damaged record does not supply
    // can only show a built-in value, not one left by an earlier read.
    CPipe pipe;
    pipe.ParseData(model, record, version);
    return pipe;
}
// The model made here ends with the call. A test that looks at what reading set in the model, such
// as StaticPressureOption, has to pass its own. Version 0 goes with the form BuildData writes
// today; the fixture tests pass 2 or 9 for older lines.
CPipe parsed(const std::string& record, double version = 0) {
    PipesModelModuleState model;
    return parsed(record, version, model);
}

// Sets values unlike those of a new pipe, in lists of different lengths (2 segments, 3 vertices, 5
// cost multipliers), so a miscounted field shows up. Several texts hold commas on purpose, because
// the record itself is split at commas. A field newly added to the record should get a value here
// too, or the round trip proves little about it.
CPipe fullPipe() {
    CPipe pipe;
    pipe.SuspendUpdates(true);
    pipe.Number(7);
    pipe.SuspendUpdates(false);
    pipe.Name("Feed line");
    pipe.LengthUnits("feet");
    pipe.ElevationUnits("meters");
    pipe.BeginElevation(12.5f);
    pipe.AddLengthSegment(100, 10);
    pipe.AddLengthSegment(50.25f, -3);
    pipe.VertexType = 1;
    pipe.AddVertex(0, 10, 20, 0);
    pipe.AddVertex(0, 110, 20, 1.5f);
    pipe.AddVertex(0, 110, 90, 0);
    // Vertices are numbered from 1 in the order added: this changes the first of the three and the
    // next line the third.
    pipe.Xactual(1, 1.25f);
    pipe.Zactual(3, -7);
    pipe.ActualXYZUnits = "meters";
    pipe.Defined = true;
    pipe.UpstreamJctLabel = 3;
    pipe.DownstreamJctLabel = 4;
    pipe.ID(6.065f);
    pipe.IDUnits("inches");
    pipe.RoughnessDB("Standard");
    pipe.Roughness(0.0018f);
    pipe.RoughnessUnits("inches");
    pipe.Material = "Steel";
    pipe.Size = "6 inch";
    pipe.MaterialType = "STD (schedule 40)";
    pipe.Losses = 1.25f;
    // The third part repeats the loss factor set in Losses. The conversion of an old record builds
    // the same shape, where a factor of 2.5 gives 800:1:2.5:-1.
    pipe.PipeLossString = "800:1:1.25:-1";
    // Fourteen significant digits, about twice what a float holds, so a step through single
    // precision on the way out or in would be noticed.
    pipe.InitialFlow = 12.345678901234;
    pipe.InitialFlowUnits = "lbm/sec";
    pipe.FluidType = 3;
    pipe.Fluidname = "Methane";
    pipe.FluidPressure = 100;
    pipe.FluidPressureUnits = "psia";
    pipe.FluidTemperature = 60;
    pipe.FluidTemperatureUnits = "deg. F";
    pipe.SpecialCondition(1);
    pipe.PipeClosedBy = "Valve J4";
    pipe.LabelX = 5;
    pipe.PipeColor = 255;
    pipe.HeatTransferModel = 2;
    pipe.U = 10;
    pipe.U_Units = "Btu/hr-ft2";
    pipe.AmbientTemperature = 70;
    pipe.AmbientTemperatureUnits = "deg. F";
    pipe.HTAreaRatio = 1.5f;
    // Design limits are looked up later by their place in the list, counted from 1, not by the
    // first argument: DesignLimit(2) is the one added next, in feet/sec.
    pipe.AddDesignLimit(13, 2, 250, "psia");
    pipe.AddDesignLimit(7, 1, 3.5f, "feet/sec");
    pipe.Notes = "Checked 2024, see drawing A-12, rev. 3";
    pipe.OptimizeFlag = 5;
    pipe.PipeSizeRangeName = "Steel, sch 40";
    pipe.LinkData = -1;
    pipe.AddConstraint("Velocity, max");
    pipe.AddConstraint("Pressure");
    pipe.ConductivityUnits = "Btu/hr-ft-R";
    pipe.ThicknessUnits = "inches";
    pipe.ResistanceGeometry = 1;
    // HTResistance hands out a reference into the pipe, so these assignments change the pipe
    // itself. Slot 5 is left as constructed, which puts an untouched layer between filled ones in
    // the record.
    CHTResistance& internal = pipe.HTResistance(1);
    internal.Applied = true;
    internal.ConductivitySourceType = 1;
    internal.ConvectionCoeff = -1;
    CHTResistance& wall = pipe.HTResistance(2);
    wall.Applied = true;
    wall.Thickness(0.28f);
    wall.ConductivitySourceType = 1;
    wall.ConductivitySourceName("Carbon Steel");
    CHTResistance& inside = pipe.HTResistance(3);
    inside.Applied = true;
    inside.Thickness(0.5f);
    inside.InternalResistanceFlag = true;
    inside.Conductivity = 0.2f;
    CHTResistance& outer = pipe.HTResistance(4);
    outer.Applied = true;
    outer.Thickness(2);
    outer.ConductivitySourceType = 2;
    outer.ConductivitySourceName("Mineral Wool");
    pipe.HTResistance(6).Applied = true;
    pipe.HTResistance(6).ConvectionCoeff = 4;
    pipe.StaticBoundaryAngleDownstream = 30;
    pipe.ScalingFactor = 5;
    pipe.NumParallelPipes(3);
    // Emptied first so that exactly the two databases added below remain, the count the round trip
    // expects.
    pipe.ClearAllCostDBs();
    pipe.AddCostDB("Plant, 2024 costs");
    pipe.AddCostDB("Vendor B");
    pipe.SetCostMult(2, 1.1f);
    // Types and values are parallel lists, so each push here needs its partner. This adds a fifth
    // multiplier to the four a pipe has by default.
    pipe.CostMultTypes.push_back(7);
    pipe.CostMultValues.push_back(0.5f);
    pipe.ServiceStart = 2;
    pipe.ServiceEnd = 20;
    pipe.ZeroCostIfOptIsInitial = true;
    return pipe;
}

TEST_F(PipeRecord, NewPipeRoundTripsByteForByte) {
    const std::string record = CPipe{}.BuildData();
    EXPECT_EQ(parsed(record).BuildData(), record);
    // The fields that are easy to miscount when the layout changes.
    EXPECT_EQ(record.substr(0, 23), "0,Pipe,None,None,0,0,0,");
    // The fittings text is led by its format marker 06, and a pipe without fittings has None after
    // it.
    EXPECT_NE(record.find(",0,06 None,"), std::string::npos);
    EXPECT_NE(record.find(",0,,"), std::string::npos);  // empty notes: length 0 and an empty field
    EXPECT_NE(record.find(",0,0,NA,NA,NA,"), std::string::npos);
}

TEST_F(PipeRecord, FullPipeRoundTripsByteForByte) {
    const CPipe original = fullPipe();
    const std::string record = original.BuildData();
    PipesModelModuleState model;
    const CPipe back = parsed(record, 0, model);
    // Equal bytes alone are not enough: a field that writer and reader both leave out, or both
    // misplace in the same way, still gives equal records. The checks of single values below cover
    // that.
    EXPECT_EQ(back.BuildData(), record);

    EXPECT_EQ(back.Notes, original.Notes);
    EXPECT_EQ(back.PipeSizeRangeName, "Steel, sch 40");
    // ConstraintName counts from 1, while CostDatabases is a plain vector and counts from 0.
    EXPECT_EQ(back.ConstraintName(1), "Velocity, max");
    EXPECT_EQ(back.NumCostDBsUsed(), 2);
    EXPECT_EQ(back.CostDatabases[0], "Plant, 2024 costs");
    EXPECT_EQ(back.NumCostMults(), 5);
    // The argument is the multiplier's type, not its place: type 7 was pushed as the fifth entry.
    EXPECT_FLOAT_EQ(back.GetCostMult(7), 0.5f);
    EXPECT_FLOAT_EQ(back.GetCostMult(2), 1.1f);
    EXPECT_EQ(back.NumVerticies(), 3);
    EXPECT_FLOAT_EQ(back.Zactual(3), -7);
    EXPECT_EQ(back.NumDesignLimits(), 2);
    EXPECT_EQ(back.DesignLimit(2)->Units, "feet/sec");
    // Asking past the last limit gives a null pointer, so callers can test the result instead of
    // the count.
    EXPECT_EQ(back.DesignLimit(3), nullptr);
    EXPECT_TRUE(back.HTResistance(3).InternalResistanceFlag);
    EXPECT_FLOAT_EQ(back.HTResistance(3).Thickness(), 0.5f);
    // The layer holds 0.5 under a ThicknessUnits of inches, so the expected value is 0.5 / 12,
    // about 0.0417 feet. It needs both the number and the unit text to come back.
    EXPECT_FLOAT_EQ(back.HTResistance(3).ThicknessFeet(0), 0.5f / 12);
    EXPECT_EQ(back.HTResistance(4).ConductivitySourceName(), "Mineral Wool");
    EXPECT_EQ(back.PipeClosedBy, "Valve J4");
    EXPECT_DOUBLE_EQ(back.InitialFlow, 12.345678901234);
    EXPECT_EQ(back.NumParallelPipes(), 3);
    // A record of a sized pipe asks for the boundary options it uses.
    EXPECT_TRUE(model.StaticPressureOption);
}

TEST_F(PipeRecord, UnitTextsOutsideTheCatalogueComeBackAsWritten) {
    // The unit fields keep whatever text a file gave them, however a user's file spelled it; the record written
    // back is the one read.
    std::string record = fullPipe().BuildData();
    // Commas on both sides make a pair match a whole field and not part of a longer text. The new
    // spellings hold no comma themselves, since one would shift the fields that follow.
    const std::vector<std::pair<std::string, std::string>> respelled = {
        {",meters,", ",Meters (site datum),"}, {",inches,", ",in. (nominal),"}, {",deg. F,", ",degF,"},
        {",Btu/hr-ft2,", ",BTU per hour ft2,"}, {",lbm/sec,", ",lb/s,"}};
    for (const auto& [from, to] : respelled) {
        // Only the first match is respelled. For ",inches," that is the unit of the diameter,
        // which is why IDUnits is checked below. The assertion has to come before replace, which
        // throws when given npos as a position.
        const size_t at = record.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        record.replace(at, from.size(), to);
    }
    const CPipe back = parsed(record);
    EXPECT_EQ(back.BuildData(), record);
    EXPECT_EQ(back.ElevationUnits(), "Meters (site datum)");
    EXPECT_EQ(back.IDUnits(), "in. (nominal)");
    EXPECT_EQ(back.InitialFlowUnits, "lb/s");
}

TEST_F(PipeRecord, PipesReadFromOneRecordShareTheirCatalogueAndUnitTexts) {
    // A model of thousands of pipes repeats a handful of materials, sizes, databases and units: each pipe read
    // keeps a code into one table of texts, not a copy of its own.
    const std::string record = fullPipe().BuildData();
    // The two reads use two separate models, so the texts the pipes share cannot belong to either
    // model.
    const CPipe first = parsed(record);
    const CPipe second = parsed(record);
    // Pointers to members let one loop compare the same field of both pipes. A new interned field
    // only needs a line here.
    const std::vector<std::pair<const char*, InternedText CPipe::*>> texts = {
        {"Material", &CPipe::Material},         {"Size", &CPipe::Size},
        {"MaterialType", &CPipe::MaterialType}, {"Fluidname", &CPipe::Fluidname},
        {"PipeSizeRangeName", &CPipe::PipeSizeRangeName}, {"CostMultUnits", &CPipe::CostMultUnits},
        {"ServiceUnits", &CPipe::ServiceUnits}, {"PipeCostDBDesc", &CPipe::PipeCostDBDesc},
        {"ScenarioName", &CPipe::ScenarioName}, {"WSLabelFontName", &CPipe::WSLabelFontName}};
    for (const auto& [name, text] : texts) {
        EXPECT_EQ((first.*text).code(), (second.*text).code()) << name;
        // The addresses are compared because equal text would also pass if each pipe held its own
        // copy.
        EXPECT_EQ(&(first.*text).str(), &(second.*text).str()) << name;
    }
    EXPECT_EQ(&first.RoughnessDB(), &second.RoughnessDB());
    EXPECT_EQ(first.MaterialType, "STD (schedule 40)");
    EXPECT_EQ(first.PipeSizeRangeName, "Steel, sch 40");
    EXPECT_EQ(first.Fluidname, "Methane");
}

// Field k (0-based) of a record and the record with that field replaced.
std::pair<size_t, size_t> fieldSpan(const std::string& record, int k) {
    // With k = 1, "0,Pipe,None" gives start 2 and length 4. For the last field find returns npos
    // and the length comes out huge, which substr and replace cut to the end of the string. k must
    // lie within the record: past the last comma, npos + 1 wraps to 0 and counting starts over.
    // Commas inside notes count as field ends here.
    size_t start = 0;
    for (int i = 0; i < k; ++i) start = record.find(',', start) + 1;
    return {start, record.find(',', start) - start};
}

TEST_F(PipeRecord, LockStatesKeepTheirFieldTextAndOlderWordsStillRead) {
    // A pipe without length segments or vertices: the lock is field 10, after ActualXYZUnits and Defined.
    constexpr int kLockField = 10;
    struct Case {
        int16_t locked;
        const char* field;
    } const cases[] = {{0, "0"}, {CPipe::kPipeLocked, "-1"}, {1, "1"}, {7, "7"}};
    for (const Case& c : cases) {
        CPipe pipe;
        pipe.Locked = c.locked;
        const std::string record = pipe.BuildData();
        const auto [at, length] = fieldSpan(record, kLockField);
        EXPECT_EQ(record.substr(at, length), c.field) << c.locked;
        const CPipe back = parsed(record);
        // Positive states such as 1 and 7 must come back as their own numbers and not be folded
        // into the plain lock, or the record would change when saved again.
        EXPECT_EQ(back.Locked, c.locked);
        EXPECT_EQ(back.BuildData(), record);
    }
    // A record written with words, or with another negative number, reads as the plain lock.
    const std::string plain = CPipe{}.BuildData();
    const auto [at, length] = fieldSpan(plain, kLockField);
    // The braced list needs pairs of one type, so the unlocked state is written int16_t{0} to
    // match kPipeLocked; a bare 0 would make a pair with int and the list would not compile.
    for (const auto& [word, locked] : {std::pair{"True", CPipe::kPipeLocked}, std::pair{"False", int16_t{0}},
                                      std::pair{"-2", CPipe::kPipeLocked}}) {
        // Each word goes into a fresh copy, because the position and length were measured on the
        // plain record and a longer word changes the length of the field.
        std::string record = plain;
        record.replace(at, length, word);
        EXPECT_EQ(parsed(record).Locked, locked) << word;
    }
}

TEST_F(PipeRecord, NotesLongerThanSixteenBitsComeBackWhole) {
    CPipe pipe = fullPipe();
    std::string notes;
    while (notes.size() < 40000) notes += "line, more, ";
    // The 12-character piece is repeated 3334 times, giving 40008 characters, and "end" makes
    // 40011. That is above 32767, the largest int16_t, so a 16-bit length anywhere on the way
    // would fail.
    pipe.Notes = notes + "end";
    const std::string record = pipe.BuildData();
    const CPipe back = parsed(record);
    EXPECT_EQ(back.Notes, pipe.Notes);
    // The flag and the cost databases come after the notes, so they are right only if reading went
    // on at the exact end of the long text.
    EXPECT_EQ(back.OptimizeFlag, 5);
    EXPECT_EQ(back.NumCostDBsUsed(), 2);
    EXPECT_EQ(back.BuildData(), record);
}

TEST_F(PipeRecord, NotesWithLineBreaksStayOnOneLine) {
    CPipe pipe;
    pipe.Notes = "first\r\nsecond\nthird";
    const std::string record = pipe.BuildData();
    EXPECT_EQ(record.find('\n'), std::string::npos);
    const CPipe back = parsed(record);
    // Both kinds of line break become one character, hex 15, and reading does not turn it back
    // into a break. The literal works because the words after the escape begin with s and t: a
    // letter from a to f would be taken as part of the hex number.
    EXPECT_EQ(back.Notes, "first\x15second\x15third");
    EXPECT_EQ(back.BuildData(), record);
}

TEST_F(PipeRecord, NotesLengthBeyondTheRecordSkipsOneField) {
    std::string record = CPipe{}.BuildData();
    const size_t notes = record.find(",0,,");
    // The length 0 and its empty field become a length far beyond the record and a field x. The x
    // is then dropped, not taken as the notes, so the fields behind it can still be read.
    record.replace(notes, 4, ",99999,x,");
    const CPipe back = parsed(record);
    EXPECT_EQ(back.Notes, "");
}

TEST_F(PipeRecord, EveryShortenedRecordReadsWithDefaults) {
    const std::string record = fullPipe().BuildData();
    // Steps of three put the cut at commas as well as inside numbers and texts. There is no
    // expectation in the loop: it passes when neither reading nor writing the partly filled pipe
    // fails.
    for (size_t length = 0; length < record.size(); length += 3) {
        CPipe pipe;
        PipesModelModuleState model;
        pipe.ParseData(model, record.substr(0, length), 0);
        pipe.BuildData();
    }
    const CPipe first = parsed("7,Feed");
    EXPECT_EQ(first.Number(), 7);
    EXPECT_EQ(first.Name(), "Feed");
    EXPECT_EQ(first.LengthUnits(), "None");
    EXPECT_EQ(first.NumCostDBsUsed(), 1);  // no cost list: all databases
    EXPECT_EQ(first.CostDatabases[0], "%ALL%");
    EXPECT_EQ(first.NumCostMults(), 4);
}

TEST_F(PipeRecord, HugeCountsDoNotReadPastTheRecord) {
    // After the first 32000 only seven fields are left. The limits below are loose upper bounds:
    // they show that the counts were held to the record, not how many items must result.
    const CPipe pipe = parsed("1,P,feet,feet,0,32000,1,2,0,32000,1,2,3");
    EXPECT_LE(pipe.NumLengthSegments(), 6);
    EXPECT_LE(pipe.NumVerticies(), 11);
}

// --- older forms ---

std::vector<std::string> fixtureLines(const std::string& name) {
    // A file that cannot be opened gives an empty list and no error, so each caller asserts the
    // number of lines before it indexes them.
    std::ifstream file(std::string(STRAVO_TESTDATA_DIR) + "/pipes/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

TEST_F(PipeRecord, VersionTwoRecordTakesDefaultColoursAndBuildsLayersFromU) {
    PipesModelModuleState model;
    // Preferences have to be in place before reading, because the converted pipe takes its
    // conductivity and thickness units from them.
    model.ParameterPrefs.PreferredUnits[Units::ConductivityUnits] = "W/m-K";
    model.ParameterPrefs.PreferredUnits[Units::DiameterUnits] = "mm";
    const std::vector<std::string> lines = fixtureLines("record_version2.txt");
    ASSERT_EQ(lines.size(), 2u);

    const CPipe computedInside = parsed(lines[0], 2, model);
    EXPECT_EQ(computedInside.PipeColor, -1);
    EXPECT_EQ(computedInside.PipeStyle, -1);
    EXPECT_EQ(computedInside.PipeThickness, -1);
    // The conversion moves the heat transfer data into the layers: the outside coefficient lands
    // in slot 6, slot 1 gets -1, and the pipe's own U and Internal_hc go to -1 and 0. The area
    // ratio of 1.2 sits on slot 1, and the pipe's own ratio becomes 1.
    EXPECT_FLOAT_EQ(computedInside.HTResistance(6).ConvectionCoeff, 10);
    EXPECT_TRUE(computedInside.HTResistance(6).Applied);
    EXPECT_TRUE(computedInside.HTResistance(1).Applied);
    EXPECT_EQ(computedInside.HTResistance(1).ConvectionCoeff, -1);
    EXPECT_EQ(computedInside.HTResistance(1).ConductivitySourceType, 1);
    EXPECT_FLOAT_EQ(computedInside.HTResistance(1).HTAreaRatio, 1.2f);
    EXPECT_EQ(computedInside.HTAreaRatio, 1);
    EXPECT_EQ(computedInside.U, -1);
    EXPECT_EQ(computedInside.Internal_hc, 0);
    EXPECT_EQ(computedInside.ConductivityUnits, "W/m-K");
    EXPECT_EQ(computedInside.ThicknessUnits, "mm");
    EXPECT_EQ(computedInside.CostDatabases, std::vector<std::string>{"%ALL%"});

    const CPipe userInside = parsed(lines[1], 2, model);
    // With slot 1 not applied, the area ratio goes to slot 6 instead. Exactly which layer carries
    // it depends on this case.
    EXPECT_FALSE(userInside.HTResistance(1).Applied);
    EXPECT_EQ(userInside.HTResistance(1).ConductivitySourceType, 1);
    EXPECT_FLOAT_EQ(userInside.HTResistance(6).HTAreaRatio, 1.2f);
    EXPECT_FLOAT_EQ(userInside.HTResistance(6).ConvectionCoeff, 5);

    // Written again in the current form, the converted pipe reads back unchanged.
    const std::string current = computedInside.BuildData();
    // Read with version 0, not 2: once written in the current form the pipe must not go through
    // the conversion a second time.
    EXPECT_EQ(parsed(current).BuildData(), current);
}

TEST_F(PipeRecord, OlderRecordsConvertAsDocumented) {
    pipetest::CallLog log;
    const std::vector<std::string> lines = fixtureLines("record_older_forms.txt");
    ASSERT_EQ(lines.size(), 3u);

    // Oldest fittings with a loss factor only, steel 10S, a legacy cost text, flag 4, area ratio 0, font None,
    // a power-law viscosity model.
    PipesModelModuleState model;
    model.WorkspacePrefs.LabelFontName = "Tahoma";
    model.WorkspacePrefs.PipeLabelColor = 99;
    const CPipe oldest = parsed(lines[0], 9, model);
    EXPECT_EQ(oldest.PipeLossString, "800:1:2.5:-1");
    // The S of 10S selects stainless steel and is cut from the type. XS in the second line also
    // ends in S but keeps both its material and its full type, so the ending alone must not
    // decide.
    EXPECT_EQ(oldest.Material, "Stainless Steel");
    EXPECT_EQ(oldest.MaterialType, "10");
    EXPECT_EQ(oldest.OptimizeFlag, 5);
    EXPECT_EQ(oldest.HTAreaRatio, 1);
    // The label font and colour come from the workspace preferences set above.
    EXPECT_EQ(oldest.WSLabelFontName, "Tahoma");
    EXPECT_EQ(oldest.WSLabelColor, 99);
    EXPECT_EQ(oldest.ViscosityModel.ViscosityModel(), CViscosityModel::kNewtonian);
    EXPECT_EQ(oldest.CostDatabases, std::vector<std::string>{"%ALL%"});
    EXPECT_EQ(oldest.Fluidname, "");
    const std::string rewritten = oldest.BuildData();
    // PipeLossString holds the text without a marker; BuildData puts 06 in front, whatever format
    // the record was read from.
    EXPECT_NE(rewritten.find(",06 800:1:2.5:-1,"), std::string::npos);
    EXPECT_NE(rewritten.find(",0,NA,NA,NA,"), std::string::npos);
    EXPECT_EQ(parsed(rewritten).BuildData(), rewritten);

    // Fittings text of format 05, XS stays a steel type, a named legacy cost database.
    const CPipe five = parsed(lines[1], 9);
    EXPECT_EQ(five.Material, "Steel");
    EXPECT_EQ(five.MaterialType, "XS");
    EXPECT_EQ(five.CostDatabases, std::vector<std::string>{"Old Costs"});
    EXPECT_EQ(five.PipeLossString, "200003:1");

    // A cost-database count of 0 gives no database.
    const CPipe none = parsed(lines[2], 0);
    // A count of 0 is not the same as no list: a record that ends before its cost list gets %ALL%,
    // while a written 0 must stay empty.
    EXPECT_TRUE(none.CostDatabases.empty());
}

}  // namespace

namespace {

TEST_F(PipeRecord, CopyTakesTheLayersLimitsAndCosts) {
    const CPipe original = fullPipe();
    CPipe copy;
    copy.CopyMeFrom(original, 0);
    for (int16_t slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(copy.HTResistance(slot).BuildData(), original.HTResistance(slot).BuildData()) << slot;
    EXPECT_FLOAT_EQ(copy.HTResistance(3).ThicknessFeet(0), original.HTResistance(3).ThicknessFeet(0));
    EXPECT_EQ(copy.NumDesignLimits(), 2);
    EXPECT_EQ(copy.CostDatabases, original.CostDatabases);
    // The record begins with the pipe's number, so this also shows that the copy takes number 7
    // and does not keep the 0 of a new pipe.
    EXPECT_EQ(copy.BuildData(), original.BuildData());
}

}  // namespace
