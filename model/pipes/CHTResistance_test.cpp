// Checks the wall layers' record, inside-insulation encodings, completeness and thickness bookkeeping, and the
// wall temperature profile archive.
#include <gtest/gtest.h>

#include "model/pipes/CHTResistance.h"
#include "model/pipes/PIPEMod.h"
#include "units/Units.h"

namespace {

// Parses into a fresh default layer, so any field the record leaves out keeps its default.
// ParseData takes a 1-based position, hence the start at 1; where it stops is dropped here.
CHTResistance parsed(const std::string& record) {
    CHTResistance layer;
    int32_t position = 1;
    layer.ParseData(record, position);
    return layer;
}

// Fills the fields directly rather than through ParseData, so the BuildData checks do not depend
// on the reader. ConductivitySourceType stays 0, which is why the records end in 0 and then the
// conductivity itself.
CHTResistance insulation(float thickness, bool inside) {
    CHTResistance layer;
    layer.ResistanceType = HTLayerKind::Insulation1;
    layer.Applied = true;
    layer.Thickness(thickness);
    layer.InternalResistanceFlag = inside;
    layer.Conductivity = 0.03f;
    return layer;
}

TEST(HTResistanceRecord, InsideInsulationCarriesItsPlaceInTheThicknessSign) {
    EXPECT_EQ(insulation(0.5f, true).BuildData(), "3,1,-1,-0.5,1,0,0.03");
    // A thickness of 0 has no sign to carry the inside flag, so -9E+29 is written in its place and
    // read back as 0 with the flag set.
    EXPECT_EQ(insulation(0, true).BuildData(), "3,1,-1,-9E+29,1,0,0.03");
    EXPECT_EQ(insulation(0.5f, false).BuildData(), "3,1,-1,0.5,1,0,0.03");

    // Reading undoes the encoding: the minus sign goes into InternalResistanceFlag and Thickness()
    // gives the magnitude.
    const CHTResistance inside = parsed("3,1,-1,-0.5,1,0,0.03");
    EXPECT_FLOAT_EQ(inside.Thickness(), 0.5f);
    EXPECT_TRUE(inside.InternalResistanceFlag);
    const CHTResistance unset = parsed("3,1,-1,-9E+29,1,0,0.03");
    EXPECT_EQ(unset.Thickness(), 0);
    EXPECT_TRUE(unset.InternalResistanceFlag);
    // The pipe wall has no inside position: its sign is kept.
    const CHTResistance wall = parsed("2,1,-1,-0.5,1,0,26");
    EXPECT_FLOAT_EQ(wall.Thickness(), -0.5f);
    EXPECT_FALSE(wall.InternalResistanceFlag);
}

TEST(HTResistanceRecord, EveryKindRoundTrips) {
    // One or two records per layout. The convection kinds 1 and 6 have six fields; wall and
    // insulation have seven, the last being a name when the source type before it is not 0. A kind
    // outside the six, such as 9, has just kind, version and applied mark.
    const std::string records[] = {
        "1,1,-1,1.2,1,-1",          "2,1,-1,0.237,1,1,Carbon Steel",
        "4,1,0,2,0.9,2,Mineral Wool", "5,1,-1,-1.5,1,1,Set A (Mineral Wool)",
        "6,1,-1,0,1,10",             "9,1,0",
    };
    for (const std::string& record : records) {
        const CHTResistance layer = parsed(record);
        EXPECT_EQ(layer.BuildData(), record);
        CHTResistance copy;
        copy.CopyMeFrom(layer);
        EXPECT_EQ(copy.BuildData(), record);
        // CopyMeFrom has to carry the solver's name as well, which BuildData does not show;
        // without this check a copy left at "None" would pass for the named records.
        EXPECT_EQ(copy.SolverConductivitySourceName, layer.ConductivitySourceName());
    }
    const CHTResistance named = parsed("2,1,-1,0.237,1,1,Carbon Steel");
    EXPECT_EQ(named.ConductivitySourceName(), "Carbon Steel");
    EXPECT_EQ(named.SolverConductivitySourceName, "Carbon Steel");
    // With a source type of 1 the last field is read as a name, so the numeric conductivity stays
    // at its default.
    EXPECT_EQ(named.Conductivity, 0);
}

TEST(HTResistanceRecord, ShortRecordKeepsTheRest) {
    CHTResistance layer;
    // 3 differs from the default of 1, so the check below tells a field left alone from one reset
    // to its default. The record ends after the applied mark, where -1 reads as true.
    layer.HTAreaRatio = 3;
    int32_t position = 1;
    layer.ParseData("6,1,-1", position);
    EXPECT_EQ(layer.ResistanceType, 6);
    EXPECT_TRUE(layer.Applied);
    EXPECT_EQ(layer.HTAreaRatio, 3);
}

// A library that knows one insulation: index 1 for "Mineral Wool", 0 for a name it lacks. The
// definedness of named insulation layers turns on this answer.
class NamedInsulations : public InsulationLibraryNames {
public:
    int16_t FindInsulationByName(const std::string& name) const override {
        return name == "Mineral Wool" ? 1 : 0;
    }
};

TEST(HTResistanceDefinedness, Table) {
    NamedInsulations library;
    // Links the library for this test alone. It is declared after the library, so it is destroyed
    // first and the link does not outlast the object it points to.
    InsulationLibraryNamesLink::Scoped scope(&library);
    // An applied layer with an area ratio (fifth field) of 0 is undefined whatever else it has:
    // 6,1,-1,0,0,5 fails where 6,1,-1,0,1,5 passes. A pipe wall accepts any source name, while
    // insulation is looked up in the library, with source type 1 by the name in parentheses: "Set
    // A (Mineral Wool)" passes and "Set A (Foam Glass)" does not.
    struct Case {
        std::string record;
        bool defined;
    } cases[] = {
        {"3,1,0,0,1,0,0", true},  // not applied
        {"6,1,-1,0,1,0", false},
        {"6,1,-1,0,1,5", true},
        {"6,1,-1,0,0,5", false},
        {"1,1,-1,1,0,0", false},
        {"1,1,-1,1,1,0", true},  // computed by the solver
        {"1,1,-1,0,1,-1", false},
        {"2,1,-1,0.2,1,0,26", true},
        {"2,1,-1,0,1,0,26", false},
        {"2,1,-1,0.2,1,1,Anything", true},
        {"3,1,-1,1,1,2,Mineral Wool", true},
        {"3,1,-1,1,1,2,Foam Glass", false},
        {"3,1,-1,1,1,1,Set A (Mineral Wool)", true},
        {"3,1,-1,1,1,1,Set A (Foam Glass)", false},
        {"3,1,-1,0,1,1,Set A (Mineral Wool)", false},
        {"8,1,-1", true},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.record).IsHTResistanceDefined(), c.defined) << c.record;
}

TEST(HTResistanceThickness, FeetFollowTheUnits) {
    CHTResistance layer;
    layer.Thickness(2);
    EXPECT_EQ(layer.ThicknessFeet(0), 0);  // no units yet
    layer.ThicknessUnits("inches");
    EXPECT_FLOAT_EQ(layer.ThicknessFeet(0), 2.0f / 12);
    // The solver's thickness was not set, yet it matches: setting the user's thickness and units
    // sets the solver's too.
    EXPECT_FLOAT_EQ(layer.ThicknessFeet(1), 2.0f / 12);
    EXPECT_EQ(layer.ThicknessFeet(2), 0);
    // Solver setters work one way. The value 3 is taken in the inches already in force, giving
    // 0.25 ft; changing the solver's units to feet converts it again to 3 ft, and the user's 2
    // inches stay as they were.
    layer.SolverThickness(3);
    EXPECT_FLOAT_EQ(layer.ThicknessFeet(1), 0.25f);
    layer.SolverThicknessUnits("feet");
    EXPECT_FLOAT_EQ(layer.ThicknessFeet(1), 3);
    EXPECT_FLOAT_EQ(layer.ThicknessFeet(0), 2.0f / 12);
}

TEST(PipeWallProfile, ArchiveRoundTripsAndEmptyIsZero) {
    CPipeWallHT empty;
    EXPECT_EQ(empty.ArchiveOutput(), "0");
    int32_t position = 1;
    CPipeWallHT read;
    read.UnarchiveOutput("0", position);
    EXPECT_EQ(read.NumSections(), 0);

    CPipeWallHT wall;
    // A count of 1 means axial nodes 0 and 1, so the profile holds 2 * 7 = 14 values.
    wall.CreateSections(1, false);
    // Each place gets its own value, so the archive text also fixes the order: all seven radial
    // values of axial node 0, then those of node 1.
    for (int r = 0; r <= 6; ++r) {
        wall.TempProfile(r, 0, 600 + r);
        wall.TempProfile(r, 1, 500.5 + r);
    }
    // With seven values per axial node, radial 7 of node 0 would fall on radial 0 of node 1 if it
    // were not refused; the archive below still shows 500.5 there.
    wall.TempProfile(7, 0, 1);  // outside: ignored
    EXPECT_EQ(wall.TempProfile(0, 2), 0);
    const std::string text = wall.ArchiveOutput();
    EXPECT_EQ(text, "1,6,600,601,602,603,604,605,606,500.5,501.5,502.5,503.5,504.5,505.5,506.5");
    CPipeWallHT back;
    position = 1;
    back.UnarchiveOutput(text, position);
    EXPECT_EQ(back.ArchiveOutput(), text);

    // A radial count other than 6 still reads seven values per axial node.
    CPipeWallHT odd;
    position = 1;
    odd.UnarchiveOutput("1,4,1,2,3,4,5,6,7,8,9,10,11,12,13,14", position);
    // The last of the fourteen values lands at radial 6 of axial node 1, so the 4 in the text did
    // not change the stride.
    EXPECT_EQ(odd.TempProfile(6, 1), 14);

    // Keeping old data on growth.
    wall.CreateSections(2, true);
    EXPECT_EQ(wall.TempProfile(3, 1), 503.5);
    // An axial node added by CreateSections reads 0, unlike the -1 of a profile that is merely
    // counted.
    EXPECT_EQ(wall.TempProfile(3, 2), 0);
    // A count of 0 releases the profile even when the old data is asked for.
    wall.CreateSections(0, true);
    EXPECT_EQ(wall.NumSections(), 0);
}

// A pipe without heat transfer through its wall keeps its count of sections alone: it archives as the
// same count and unset places as a profile that holds them, and reads and restores as one.
TEST(PipeWallProfile, CountedSectionsArchiveAsUnsetPlacesWithoutHoldingThem) {
    std::string unsetText = "2,6";
    // Two sections have three axial nodes, so 21 unset places follow the count and the radial
    // number.
    for (int place = 0; place < 3 * 7; ++place) unsetText += ",-1";
    CPipeWallHT counted;
    counted.CountSections(2);
    EXPECT_EQ(counted.NumSections(), 2);
    EXPECT_FALSE(counted.HasTemperatures());
    EXPECT_EQ(counted.TempProfile(0, 0), -1);
    EXPECT_EQ(counted.TempProfile(6, 2), -1);
    EXPECT_EQ(counted.TempProfile(6, 3), 0);  // outside, as for a held profile
    EXPECT_EQ(counted.ArchiveOutput(), unsetText);

    CPipeWallHT back;
    int32_t position = 1;
    back.UnarchiveOutput(unsetText, position);
    EXPECT_EQ(back.NumSections(), 2);
    // Text in which every place is unset reads back as a bare count, so a round trip does not
    // bring the storage back.
    EXPECT_FALSE(back.HasTemperatures());
    EXPECT_EQ(back.ArchiveOutput(), unsetText);

    // One place set gives the profile its room; every other place stays unset.
    counted.TempProfile(3, 1, 540.5);
    EXPECT_TRUE(counted.HasTemperatures());
    EXPECT_EQ(counted.TempProfile(3, 1), 540.5);
    EXPECT_EQ(counted.TempProfile(2, 1), -1);
    std::string oneSet = "2,6";
    // Radial 3 of axial node 1 is place 1 * 7 + 3 = 10, counted from 0.
    for (int place = 0; place < 3 * 7; ++place) oneSet += place == 7 + 3 ? ",540.5" : ",-1";
    EXPECT_EQ(counted.ArchiveOutput(), oneSet);

    // The first pass releases a profile that holds temperatures, the second starts from one
    // already empty; a negative count acts like 0.
    for (int32_t none : {0, -3}) {
        counted.CountSections(none);
        EXPECT_EQ(counted.NumSections(), 0);
        EXPECT_EQ(counted.ArchiveOutput(), "0");
    }
}

TEST(PipeWallProfile, DamagedCountCannotAllocateBeyondTheText) {
    CPipeWallHT wall;
    int32_t position = 1;
    // The text claims two billion sections, about fourteen billion values, but has two values
    // after its header. The count has to be limited by what the text can hold before any room is
    // made.
    wall.UnarchiveOutput("2000000000,6,1,2", position);
    EXPECT_LE(wall.NumSections(), 1);
}

}  // namespace

#include "foundation/ScenarioMerge.h"
#include "model/pipes/CPipe.h"

namespace {

TEST(HTResistanceScenario, ComposesFieldByFieldAndMarksInheritedOrigins) {
    // The origins are marked on the pipe handed (a held model's scratch pipe).
    CPipe heldScratch;
    // A default layer serves here because the result is composed from the two strings; none of its
    // own values appear in the output.
    const CHTResistance layer;
    int32_t position = 1, parentPosition = 1;
    int16_t source = 0;
    // The four blank fields come from the parent as 1, -1, 0 and 1, while the scenario's own 5
    // replaces the parent's 4.
    const std::string text = layer.BuildConfigScenarioData(CommonStrings::kComposeWithOriginAction, position,
                                                           "6,,,,,5", parentPosition, "6,1,-1,0,1,4", 0, source,
                                                           "Base/Winter", 0, &heldScratch);
    EXPECT_EQ(text, ",6,1,-1,0,1,5");
    EXPECT_EQ(source, 1);
    EXPECT_EQ(heldScratch.GetDataOrigin(CHTResistance::kPipeDataSlot), "Base/Winter");
    // With no pipe handed the same fields compose and nothing is marked.
    position = 1;
    parentPosition = 1;
    EXPECT_EQ(layer.BuildConfigScenarioData(CommonStrings::kComposeWithOriginAction, position, "6,,,,,5", parentPosition,
                                            "6,1,-1,0,1,4", 0, source, "Base/Spring", 0, nullptr),
              ",6,1,-1,0,1,5");
    // The second call named "Base/Spring", so the slot would have changed if the null pipe had led
    // to a mark anywhere on this one.
    EXPECT_EQ(heldScratch.GetDataOrigin(CHTResistance::kPipeDataSlot), "Base/Winter");

    // Kinds that differ take the scenario's fields whole and skip the parent's.
    position = 1;
    parentPosition = 1;
    // X and Y stand for whatever follows the layer in each string. Neither may be taken into the
    // result, although the kinds differ in length: seven fields for 3, six for 6.
    const std::string changed = layer.BuildConfigScenarioData(CommonStrings::kComposeAction, position,
                                                              "3,1,-1,-0.5,1,0,0.03,X", parentPosition,
                                                              "6,1,-1,0,1,4,Y", 0, source, "S", 0, nullptr);
    EXPECT_EQ(changed, ",3,1,-1,-0.5,1,0,0.03");
    // The parent's fields and commas fill positions 1 to 13, so the next read starts at the Y.
    EXPECT_EQ(parentPosition, 14);  // past the parent's six fields

    // Examining the scenario alone reads as many fields as its kind has.
    position = 1;
    parentPosition = 1;
    // Cleared so that the 1 expected below comes from this call and not from the earlier ones.
    source = 0;
    EXPECT_EQ(layer.BuildConfigScenarioData(CommonStrings::kComposeAction, position, "1,1,-1,1,1,-1,Z",
                                            parentPosition, "", 0, source, "S", 1, nullptr),
              ",1,1,-1,1,1,-1");
    EXPECT_EQ(source, 1);
}

}  // namespace
