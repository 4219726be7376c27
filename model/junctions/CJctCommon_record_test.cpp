/*
 * Checks that junction records survive being written by BuildData and read by ParseData, and that
 * older, cut and damaged records are read in a defined way. Most tests build a junction, turn it
 * into text, read that text into a fresh junction through the fixture and then compare values or
 * the text of a second write. Others splice or spell out a record by hand to reach layouts that
 * BuildData does not produce. The fixture owns the model state passed to the reader, so a test
 * that depends on preferences sets them there before it parses.
 */
#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/Fields.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/PipesState.h"

class JctRecordTest : public JunctionTest {
protected:
    JctRecordTest() {
        // These pipes exist before a test connects junctions to them, so that their numbers can be
        // looked up.
        for (int16_t number : {3, 5, 7, 9}) pipes.add(number);
    }

    // A branch with pipes, values, notes, label and cost settings that exercise every part of the record.
    std::unique_ptr<CJctCommon> fullBranch() {
        auto jct = junction(1, 12);
        jct->SetLoadFlagForObj(true);
        jct->Name("Header, east");
        // Added out of order and with a negative tag on purpose: the list comes out ordered by
        // pipe number without regard to sign, as -3, 5, 7.
        for (int16_t tag : {7, -3, 5}) jct->AddPipe(tag, false, false);
        auto& type = typeOf(*jct);
        type.KIn = {0, 0.5f, 1.25f, 2};
        type.DeltaUnits = "feet";
        // The position is set before the size, so the later size change moves the corner. The
        // round trip test relies on that shift.
        jct->ImageLeft(1000);
        jct->ImageTop(2500);
        jct->ImageSize(2);
        jct->SecondElevationUsed = true;
        jct->ElevationUnits("meters");
        jct->Elevation(12.5f);
        jct->ElevationOut(10);
        jct->InitialPressureType = 1;
        jct->InitialPressure = 101.325;
        jct->InitialPressureUnits = "kPa";
        jct->Notes = "Check, then replace";
        jct->WSLabelFontName = "Courier New";
        jct->WSLabelColor = 255;
        jct->ClearAllCostDBs(false);
        // The comma in the description makes the record use the delimiter in place of commas.
        jct->AddCostDB("Vendor, 2024", false);
        jct->AddCostDB("Plant", false);
        jct->SetCostMult(2, 90);
        jct->SetMaxCostGroup(1, "Group, one");
        jct->ServiceStart = 1;
        jct->ServiceEnd = 20;
        jct->SetLoadFlagForObj(false);
        return jct;
    }

    // Parses a record into a fresh junction of the record's type.
    std::unique_ptr<CJctCommon> parsed(const std::string& record, int16_t jctType, float convertFrom = 0,
                                       bool temporary = false) {
        auto jct = junction(jctType, 0, 1);
        // Must be set before the parse, because the reader chooses its way of handling pipes by
        // this flag.
        jct->ThisIsATempObj = temporary;
        // The junction keeps a pointer to the preferences in readInto. As a member of the fixture,
        // readInto lives until the end of the test, longer than the junctions that a test holds.
        jct->ParseData(readInto, nullptr, record, false, convertFrom);
        return jct;
    }
    // The model the records are read into: its preferences fill what a record leaves unset.
    PipesModelModuleState readInto;
};

TEST_F(JctRecordTest, CommonPartRoundTripsByteForByte) {
    auto original = fullBranch();
    const std::string record = original->BuildData(false);
    auto copy = parsed(record, 1);
    // Comparing the whole second write covers fields that have no check of their own: one that is
    // lost, moved or formatted differently changes the text.
    EXPECT_EQ(copy->BuildData(false), record);
    EXPECT_EQ(copy->Name(), "Header  east");  // a name never holds a comma
    EXPECT_EQ(copy->Notes, "Check, then replace");
    EXPECT_EQ(tags(*copy), (std::vector<int16_t>{-3, 5, 7}));
    EXPECT_EQ(typeOf(*copy).KIn[2], 1.25f);
    EXPECT_EQ(copy->CostDBDesc(1), "Vendor, 2024");
    EXPECT_EQ(copy->GetMaxCostGroup(1), "Group, one");
    EXPECT_EQ(copy->ImageLeft(), original->ImageLeft());
    // The top was set to 2500 and then the size code to 2. The corner moved in by 120 on each
    // side, so the icon became 240 narrower around the same centre.
    EXPECT_EQ(copy->ImageTop(), 2620.0f);  // the size change kept the icon's centre
    EXPECT_EQ(copy->ImageSize(), 2.0f);
    // The outlet elevation was entered as 10 meters and is given back in feet, about 32.81. This
    // fails if the feet values do not follow the units read from the record.
    EXPECT_FLOAT_EQ(copy->JctElevation(2), 10 * 3.2808399f);
    EXPECT_EQ(copy->InitialPressure, 101.325);
    EXPECT_FALSE(copy->LoadFlag());
    // The raw record must hold the delimiter byte where the description has its comma; a plain
    // comma would split the description into two fields.
    EXPECT_NE(record.find("Vendor\x15 2024"), std::string::npos);
}

TEST_F(JctRecordTest, JunctionsReadFromOneRecordShareTheirUnitAndFontTexts) {
    // Thousands of junctions repeat a handful of units, fonts and database descriptions: each junction read keeps
    // a code into one table of texts, not a copy of its own.
    const std::string record = fullBranch()->BuildData(false);
    auto first = parsed(record, 1);
    auto second = parsed(record, 1);
    const std::vector<std::pair<const char*, InternedText CJctCommon::*>> texts = {
        {"InitialPressureUnits", &CJctCommon::InitialPressureUnits},
        {"InitialTemperatureUnits", &CJctCommon::InitialTemperatureUnits},
        {"WSLabelFontName", &CJctCommon::WSLabelFontName},
        {"ServiceUnits", &CJctCommon::ServiceUnits},
        {"CustomName", &CJctCommon::CustomName}};
    for (const auto& [name, text] : texts) {
        // Compares addresses and not texts. Equal texts would also pass with two separate copies;
        // equal addresses show that there is one stored string.
        EXPECT_EQ(&((*first).*text).str(), &((*second).*text).str()) << name;
    }
    EXPECT_EQ(first->InitialPressureUnits, "kPa");
    EXPECT_EQ(first->WSLabelFontName, "Courier New");
    EXPECT_EQ(&first->SpecificJunctionType()->JctCostDBDesc.str(), &second->SpecificJunctionType()->JctCostDBDesc.str());
}

TEST_F(JctRecordTest, NotesFieldForms) {
    struct Case {
        const char* notes;
        const char* written;
    };
    // Each expected piece holds the length, the notes and the mark 1 of the font block. The ten
    // characters of the padded text are trimmed to six before they are counted, and empty notes
    // still leave their empty field.
    const Case cases[] = {{"a,b", ",3,a,b,1,"}, {"", ",0,,1,"}, {"  padded  ", ",6,padded,1,"}};
    for (const Case& c : cases) {
        auto jct = junction(1);
        jct->Notes = c.notes;
        const std::string record = jct->BuildData(false);
        EXPECT_NE(record.find(c.written), std::string::npos) << record;
        auto copy = parsed(record, 1);
        // The comparison holds for the padded case as well, because BuildData has already trimmed
        // the notes of the original.
        EXPECT_EQ(copy->Notes, jct->Notes);
        EXPECT_EQ(copy->BuildData(false), record);
    }
}

TEST_F(JctRecordTest, NotesLongerThanASixteenBitCountRoundTrip) {
    auto jct = junction(1);
    // That is 40004 characters, more than the 32767 that a signed 16-bit count can hold. The comma
    // near the end shows that the text is taken by its length.
    jct->Notes = std::string(40000, 'n') + ",end";
    const std::string record = jct->BuildData(false);
    auto copy = parsed(record, 1);
    EXPECT_EQ(copy->Notes, jct->Notes);
    EXPECT_EQ(copy->BuildData(false), record);
}

TEST_F(JctRecordTest, CompressorCarriesItsEnergyCostBlock) {
    auto compressor = junction(17, 4);
    compressor->ClearAllCostDBs(true);
    compressor->AddCostDB("Grid, peak", true);
    compressor->SetCostMult(9, 80);
    const std::string record = compressor->BuildData(false);
    auto copy = parsed(record, 17);
    EXPECT_EQ(copy->EnergyCostDBDesc(1), "Grid, peak");
    EXPECT_EQ(copy->GetCostMult(9), 80.0f);
    EXPECT_EQ(copy->BuildData(false), record);
    auto branch = junction(1);
    const std::string branchRecord = branch->BuildData(false);
    EXPECT_EQ(branchRecord.find("Grid"), std::string::npos);
    // Read from the left: cost mark 3, one database, %ALL%, then one energy database, then four
    // multipliers, which are the three defaults and the added type 9.
    EXPECT_NE(record.find(",3,1,%ALL%,1,Grid\x15 peak,4,Percent,"), std::string::npos) << record;
    // A branch has no energy list, so the three default multipliers follow its database list
    // directly.
    EXPECT_NE(branchRecord.find(",3,1,%ALL%,3,Percent,"), std::string::npos) << branchRecord;
}

TEST_F(JctRecordTest, RecordCutAfterTheNotesKeepsTheDefaults) {
    auto original = fullBranch();
    const std::string record = original->BuildData(false);
    // The cut falls right after the last character of the notes. Their length still fits exactly,
    // but no mark can be read, so no block is applied and the defaults checked below remain.
    const size_t notesEnd = record.find("replace") + std::string("replace").size();
    auto copy = parsed(record.substr(0, notesEnd), 1);
    EXPECT_EQ(copy->Notes, "Check, then replace");
    EXPECT_EQ(copy->WSLabelFontName, "Arial");
    EXPECT_TRUE(copy->IsAllCostDBsSelected(false));
    EXPECT_EQ(copy->GetMaxCostGroup(1), "None");
    EXPECT_EQ(copy->ServiceStart, -9999.0f);
    // The record's version is replaced by the current version of the type part even when the
    // record stops early.
    EXPECT_EQ(copy->JctDataVersion, 2);
}

TEST_F(JctRecordTest, ConvertFromVersionTwo) {
    // Version 2 layout: no outlet elevation, no second-elevation flag, five integers after the notes.
    const std::string record =
        "1,8,16,1,Old,1,4,100,200,1,0,3,0,0,55.5,feet,0,0,0,None,1,0,0,None,0,None,0,None,None,-1,0,,1,"
        "-999999,-999999,-999999,-999999,1,5,-1,-1,24,2,hi,9,9,9,9,9";
    // The record reads as type 1, number 8, version 1, one pipe with tag 4, corner 100, 200, size
    // code 1, rotation 0 and icon 3. A single elevation of 55.5 feet follows, and the five nines
    // after the notes must be passed without being taken for marks.
    auto jct = parsed(record, 1, 2);
    EXPECT_EQ(jct->ImageSize(), -1.0f);
    EXPECT_EQ(jct->Elevation(), 55.5f);
    // The outlet takes the only elevation that the record has.
    EXPECT_EQ(jct->ElevationOut(), 55.5f);
    EXPECT_FALSE(jct->SecondElevationUsed);
    EXPECT_EQ(jct->Notes, "hi");
    EXPECT_EQ(jct->IconIndex, 3);
    EXPECT_EQ(jct->WSLabelFontName, "Arial");
    EXPECT_EQ(tags(*jct), std::vector<int16_t>{4});
    EXPECT_EQ(typeOf(*jct).lastDataVersion, 1);  // the type part reads the record's version
    EXPECT_EQ(jct->JctDataVersion, 2);           // and is written back at the current one
    EXPECT_EQ(jct->JctDataAppNum, 16);
}

TEST_F(JctRecordTest, CostBlockMergesMultipliersAndGroups) {
    auto jct = junction(1);
    std::string record = jct->BuildData(false);
    const size_t costBlock = record.find(",3,1,%ALL%,");
    // The last match is needed: an unset service start is written as -9999, which begins with the
    // same characters as the end mark.
    const size_t end = record.rfind(",-999");
    record = record.substr(0, costBlock) + ",3,1,%ALL%,3,Percent,9,50,9,75,5,20,2,1,A,1,B,2,years,0,10" +
             record.substr(end);
    auto copy = parsed(record, 1);
    // The three default multipliers stay, and types 9 and 5 are added. Type 9 is listed twice but
    // counts once, with its later value of 75.
    EXPECT_EQ(copy->NumCostMults(), 5);
    EXPECT_EQ(copy->GetCostMult(9), 75.0f);
    EXPECT_EQ(copy->GetCostMult(5), 20.0f);
    // Both groups in the record have type 1, so they end up as one group with the second name.
    EXPECT_EQ(copy->NumMaxCostGroups(), 1);
    EXPECT_EQ(copy->GetMaxCostGroup(1), "B");
    EXPECT_EQ(copy->ServiceEnd, 10.0f);
}

// With no multipliers the units field is still written; records that left it out read the same.
TEST_F(JctRecordTest, AnEmptyMultiplierListKeepsTheGroupsAndServiceWithOrWithoutItsUnits) {
    auto jct = junction(1);
    std::string record = jct->BuildData(false);
    const size_t costBlock = record.find(",3,1,%ALL%,");
    const size_t end = record.rfind(",-999");
    // The multiplier count is 0. In the form without units the next field is 1, a number, so it is
    // taken as the group count; in the other form "Decimal" is not a number and is read as the
    // units.
    const std::string head = record.substr(0, costBlock) + ",3,1,%ALL%,0";
    const std::string tail = ",1,2,Pumps,2,years,3,12" + record.substr(end);
    for (const std::string& form : {head + ",Decimal" + tail, head + tail}) {
        auto copy = parsed(form, 1);
        EXPECT_EQ(copy->NumMaxCostGroups(), 1) << form;
        EXPECT_EQ(copy->GetMaxCostGroup(2), "Pumps") << form;
        EXPECT_EQ(copy->ServiceUnits, "years") << form;
        EXPECT_EQ(copy->ServiceEnd, 12.0f) << form;
    }
    EXPECT_EQ(parsed(head + ",Decimal" + tail, 1)->CostMultUnits(), "Decimal");
}

TEST_F(JctRecordTest, LabelFontAndColourFallBackToThePreferences) {
    readInto.WorkspacePrefs.LabelFontName = "Tahoma";
    readInto.WorkspacePrefs.LabelColor = 99;
    struct Case {
        const char* font;
        int32_t colour;
        const char* expectedFont;
        int32_t expectedColour;
    };
    // An empty font name and a numeric one both fall back to the model's font. The colour is
    // judged separately: the second case replaces the font but keeps its colour 5.
    const Case cases[] = {{"", -1, "Tahoma", 99}, {"12", 5, "Tahoma", 5}, {"Courier", 7, "Courier", 7}};
    for (const Case& c : cases) {
        auto jct = junction(1);
        jct->WSLabelFontName = c.font;
        jct->WSLabelColor = c.colour;
        auto copy = parsed(jct->BuildData(false), 1);
        EXPECT_EQ(copy->WSLabelFontName, c.expectedFont) << c.font;
        EXPECT_EQ(copy->WSLabelColor, c.expectedColour) << c.font;
    }
}

// A model with a default icon size of its own reads a junction of default size (code -1) into an icon of that
// size centred where the record says, and writes it back where it read it; a size code set afterwards keeps the
// centre by the same model's size.
TEST_F(JctRecordTest, AModelWithItsOwnIconSizeReadsAndWritesItsIconsByIt) {
    const float toolbox = JunctionsProgramState().JctPreferences.ToolboxImageWidth;
    auto written = junction(1, 12);
    written->ImageLeft(1000);
    written->ImageTop(2000);
    const std::string record = written->BuildData(false);
    // Changed after the record was written and before it is read, so only the reading model uses
    // the smaller icon.
    readInto.WorkspacePrefs.IconSizePercent = 50;
    auto read = parsed(record, 1);
    EXPECT_FLOAT_EQ(read->JctIconSize(), toolbox / 2);
    // The icon is half the toolbox width, which leaves a quarter of that width free on each side
    // of the box placed at 1000.
    EXPECT_FLOAT_EQ(read->ImageLeft(), 1000 + toolbox / 4);
    EXPECT_FLOAT_EQ(read->ImageTop(), 2000 + toolbox / 4);
    // Writing takes the same inset off again, so the text does not depend on the icon size of the
    // model that read it.
    EXPECT_EQ(read->BuildData(false), record);
    read->ImageSize(0);
    EXPECT_FLOAT_EQ(read->JctIconSize(), toolbox);
    // At the full toolbox width the inset is 0, so the corner is back at the position in the
    // record.
    EXPECT_FLOAT_EQ(read->ImageLeft(), 1000);
    EXPECT_FLOAT_EQ(read->ImageTop(), 2000);
}

TEST_F(JctRecordTest, CustomDataOnlyIsExactlyTheTypePart) {
    auto jct = fullBranch();
    typeOf(*jct).JctCostDBDesc = "NA";
    // The leading comma belongs to the type part, which BuildData otherwise appends straight to
    // the end mark.
    EXPECT_EQ(jct->BuildData(true), ",NA");
    // Without a type part there is no custom data at all, while the common part can still be
    // written.
    CJctCommon untyped;
    EXPECT_EQ(untyped.BuildData(true), "");
    EXPECT_EQ(untyped.BuildData(false).substr(0, 10), "0,0,16,-1,");
}

TEST_F(JctRecordTest, OlderSingleCostDatabaseIsFoldedOnce) {
    struct Case {
        const char* older;
        std::vector<std::string> after;
    };
    // "All Cost Databases" keeps the default entry, a named database replaces it, and "NA" changes
    // nothing.
    const Case cases[] = {{"All Cost Databases", {"%ALL%"}}, {"Vendor", {"Vendor"}}, {"NA", {"%ALL%"}}};
    for (const Case& c : cases) {
        auto jct = junction(1);
        typeOf(*jct).JctCostDBDesc = c.older;
        auto copy = parsed(jct->BuildData(false), 1);
        std::vector<std::string> list;
        for (int16_t i = 1; i <= copy->NumCostDBsUsed(); ++i) list.push_back(copy->CostDBDesc(i));
        EXPECT_EQ(list, c.after) << c.older;
        // Once folded into the list the older field must read "NA", or each further read would add
        // the database again.
        EXPECT_EQ(typeOf(*copy).JctCostDBDesc, "NA");
    }
}

TEST_F(JctRecordTest, TeeGapsStayAtTheirPositions) {
    for (bool temporary : {false, true}) {
        auto tee = junction(7);
        tee->AddPipe(3, false, false);
        tee->AddPipe(5, false, false);
        tee->AddPipe(-7, false, false);
        // Removing the first and the third pipe leaves pipe 5 alone at position 2. The record then
        // lists two entries, 0 and 5, and both kinds of junction must put 5 back at the second
        // position.
        tee->RemovePipe(3);
        tee->RemovePipe(-7);
        ASSERT_EQ(tags(*tee, 3), (std::vector<int16_t>{0, 5, 0}));
        const std::string record = tee->BuildData(false);
        auto copy = parsed(record, 7, 0, temporary);
        EXPECT_EQ(tags(*copy, 3), (std::vector<int16_t>{0, 5, 0})) << temporary;
        EXPECT_EQ(copy->NumberOfPipes(), 1);
        EXPECT_EQ(copy->BuildData(false), record);
    }
}

TEST_F(JctRecordTest, TemporaryJunctionKeepsEveryPipeAsRead) {
    // The record stops after the size code, so all later values stay at their defaults. The three
    // tags are kept in the order of the record.
    auto jct = parsed("8,1,16,2,V,3,-9,-6,4,0,0,-1", 8, 0, true);
    EXPECT_EQ(tags(*jct), (std::vector<int16_t>{-9, -6, 4}));
    EXPECT_EQ(typeOf(*jct).NumJctTypePipes, 3);
    auto ordinary = parsed("8,1,16,2,V,3,-9,-6,4,0,0,-1", 8);
    // The same record read by an ordinary junction ends with two pipes, ordered by pipe number.
    EXPECT_EQ(tags(*ordinary), (std::vector<int16_t>{4, -9}));
}

TEST_F(JctRecordTest, MalformedRecordsReadWithDefaults) {
    const std::string good = fullBranch()->BuildData(false);
    const std::string cases[] = {
        "",
        "1",
        "1,abc,16,2,Name,x,7,y",
        "1,5,16,2,N,30000,1,2",
        "1,5,16,2,N,0,0,0,-1,0,1,0,0,0,0,feet,0,0,0,0,None,1,0,0,None,0,None,0,None,None,-1,0,,1,0,0,0,0,1,5,-1,-1,24,"
        "99999,short",
        "1,5,16,2,N,0,0,0,-1,0,1,0,0,0,0,feet,0,0,0,0,None,1,0,0,None,0,None,0,None,None,-1,0,,1,0,0,0,0,1,5,-1,-1,24,"
        "0,,7,abc,3,32767,x,-5,30000,Percent,1,2",
        good.substr(0, good.size() / 2),
        good + ",trailing,fields",
    };
    // For most of these records the exact values do not matter. Each must be read to the end,
    // respect the pipe limit, clear the load flag and leave a junction that can be written again.
    for (const std::string& record : cases) {
        auto jct = parsed(record, 1);
        EXPECT_LE(jct->NumberOfPipes(), jct->MaxNumPipes()) << record;
        EXPECT_FALSE(jct->LoadFlag());
        jct->BuildData(false);
    }
    auto textInNumbers = parsed("1,abc,16,2,Name,x,7,y", 1);
    // Text in a numeric field leaves the target at its default: "abc" gives number 0, and "x" as
    // the pipe count gives no pipes.
    EXPECT_EQ(textInNumbers->Number(), 0);
    EXPECT_EQ(textInNumbers->NumberOfPipes(), 0);
    // Case 5 has the unknown mark 7 after empty notes. The next field, "abc", cannot be read as a
    // mark, so reading of blocks ends before the cost block with its oversized counts, and the
    // three default multipliers remain.
    auto badMark = parsed(cases[5], 1);
    EXPECT_EQ(badMark->Elevation(), 0.0f);
    EXPECT_EQ(badMark->NumCostMults(), 3);
}

TEST_F(JctRecordTest, MutatedRecordsNeverBreakTheReader) {
    // Seeded mutations of good records (cut, bytes replaced, fields duplicated) read by ordinary and temporary
    // junctions of every pipe-list family, then written and read again.
    const std::string seeds[] = {fullBranch()->BuildData(false), junction(17)->BuildData(false),
                                 junction(7)->BuildData(false)};
    // The fixed start value and the test's own generator make every run produce the same records,
    // so a failure can be repeated.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    const char alphabet[] = ",-0123456789.eE abc\x15";
    for (int round = 0; round < 1500; ++round) {
        std::string record = seeds[static_cast<size_t>(round) % 3];
        // One to four edits per record. A cut can leave the record empty, and the loop stops then,
        // because the next position is taken modulo the record's size.
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0 && !record.empty(); --edits) {
            const size_t at = next() % record.size();
            switch (next() % 3) {
            case 0: record.resize(at); break;
            // One less than the array size, so that the terminating null character is never
            // picked.
            case 1: record[at] = alphabet[next() % (sizeof(alphabet) - 1)]; break;
            default: record.insert(at, record.substr(at, next() % 40)); break;
            }
        }
        for (int16_t jctType : {1, 7, 8, 17}) {
            // The choices of seed, junction kind and version depend on the round modulo 3, 2 and
            // 5, so every combination comes up within 30 rounds.
            const bool temporary = round % 2 == 0;
            auto jct = parsed(record, jctType, round % 5 == 0 ? 2.0f : 0.0f, temporary);
            // A temporary junction keeps every entry as read; an ordinary one holds to its limit.
            if (!temporary) {
                EXPECT_LE(jct->NumberOfPipes(), jct->MaxNumPipes()) << record;
            }
            // No value is compared here: whatever a damaged record turned into must itself be
            // writable and readable.
            auto again = parsed(jct->BuildData(false), jctType);
            (void)again;
        }
    }
}

TEST_F(JctRecordTest, ReadingNormalisesClosureConditionAndInitialPressure) {
    struct Case {
        int16_t jctType;
        const char* closedBy;
        int16_t condition;
        int16_t pressureType;
        const char* expectedClosedBy;
        int16_t expectedCondition;
        double expectedPressure;
    };
    // The first two cases share condition -1 and differ in type: type 15, the heat exchanger,
    // turns it into 0, while type 1 keeps it. The second case also has pressure type 0, which
    // drops its 50 psia.
    const Case cases[] = {
        {15, "None", -1, 1, "", 0, 50.0},
        {1, "Valve J4", -1, 0, "Valve J4", -1, 0.0},
        {8, "", 1, 1, "", 1, 50.0},
    };
    for (const Case& c : cases) {
        auto jct = junction(c.jctType);
        jct->JctClosedBy = c.closedBy;
        jct->SpecialCondition(c.condition);
        jct->InitialPressureType = c.pressureType;
        jct->InitialPressure = 50.0;
        jct->InitialPressureUnits = "psia";
        auto copy = parsed(jct->BuildData(false), c.jctType);
        EXPECT_EQ(copy->JctClosedBy, c.expectedClosedBy) << c.jctType;
        EXPECT_EQ(copy->SpecialCondition(), c.expectedCondition) << c.jctType;
        // The solver's copy of the condition must follow the converted value, not the -1 that
        // stood in the record.
        EXPECT_EQ(copy->SpecialConditionSolver, c.expectedCondition) << c.jctType;
        EXPECT_EQ(copy->InitialPressure, c.expectedPressure) << c.jctType;
        EXPECT_EQ(copy->InitialPressureUnits, c.pressureType == 0 ? "None" : "psia") << c.jctType;
    }
}
