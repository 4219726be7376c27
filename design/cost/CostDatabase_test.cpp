/*
 * Exercises the cost manager twice over: first by adding, moving and removing items, groups, scale
 * tables and multipliers through its methods, then by feeding it whole database files held as
 * strings. The catalog built here has one material at index 1, and pipe references are checked
 * against it. The file tests share a fixture whose read() hands a single stream to five section
 * readers in turn, so each reader has to find its own section wherever the last one stopped.
 * Written output is compared with the input text, which pins the file format down to the
 * separators.
 */
#include "design/cost/CCostManager.h"
#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/Version.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/Prompt.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/CUnitFamily.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace costdatabase {

using namespace Optimization;

// A catalog of one material, Steel, with sizes 1, 2 and 4 inch, each of type STD.
std::vector<CPipeMaterial> steelCatalog() {
    // Two elements for one material: indexes start at 1, so element 0 stays unnamed and the tests
    // pass a material count of 1 along with this vector.
    std::vector<CPipeMaterial> catalog(2);
    catalog[1].Name("Steel");
    for (const char* size : {"1 inch", "2 inch", "4 inch"}) {
        // AddNewSize returns the index of the new size, which is needed to reach that size and
        // give it a type.
        const int16_t s = catalog[1].AddNewSize(size);
        catalog[1].PipeSize(s).AddNewType("STD");
    }
    return catalog;
}

// Builds an item with only the fields the pipe tests vary. The reference has the form "material,
// size, type". The default ID 10010301 and the 10020301 used below differ only in the digits that
// carry the cost type (01 against 02), so both can sit in one group as separate costs.
NewCostItem pipeCost(const std::string& reference, int32_t costId = 10010301, float value = 10) {
    NewCostItem item;
    item.CostFileName = "a.kzq";
    item.RefersToType = RefersTo::Pipe;
    item.RefersToName = reference;
    item.Name = "Pipe material";
    item.CostID = costId;
    item.CostValue = value;
    return item;
}

// Returns the references in the manager's own order, counting groups from 1, so a comparison
// checks positions as well as contents.
std::vector<std::string> groupNames(const CCostManager& manager) {
    std::vector<std::string> names;
    for (int16_t g = 1; g <= manager.NumberOfCostGroups(); ++g) names.push_back(manager.CostGroup(g)->RefersToName);
    return names;
}

// Adds sizes out of order and expects the manager to sort them by their place in the catalog.
// AddPipeMaterialCost answers 0 when the item was added and a negative code when it was refused.
TEST(CostManagerTest, PipeGroupsStayInCatalogOrder) {
    const std::vector<CPipeMaterial> catalog = steelCatalog();
    CCostManager manager;
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 4 inch, STD")), 0);
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 1 inch, STD")), 0);
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 2 inch, STD")), 0);
    // This differs from the accepted reference above only in the blanks around the size, and it is
    // refused with -1. References therefore have to be spaced exactly.
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel,  2 inch , STD")), -1);
    // A size of "ALL" goes just before the last group of its material and type; a material of "ALL" in any
    // case is looked up nowhere and goes to the end.
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, ALL, STD")), 0);
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("aLl, ALL, ALL")), 0);
    // Sizes 4, 1 and 2 inch arrive in that order and settle as 1, 2, 4. "Steel, ALL, STD" then
    // takes position 3, pushing 4 inch to position 4, and the ALL material lands at 5.
    EXPECT_EQ(groupNames(manager), (std::vector<std::string>{"Steel, 1 inch, STD", "Steel, 2 inch, STD",
                                                              "Steel, ALL, STD", "Steel, 4 inch, STD",
                                                              "aLl, ALL, ALL"}));
    // Each item's group index follows its group's move.
    for (int16_t i = 1; i <= manager.NumberOfCostItems(); ++i)
        EXPECT_EQ(manager.CostGroup(manager.CostItem(i)->GroupIndex)->RefersToName, manager.CostItem(i)->RefersToName);
    // A well-formed reference to a size the catalog lacks gives -2, not -1, so a caller can tell
    // the two refusals apart. No empty group is left behind: the count stays at 5.
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 3 inch, STD")), -2);
    EXPECT_EQ(manager.NumberOfCostGroups(), 5);
    // A second item of a group joins it, even with the same cost ID.
    EXPECT_EQ(manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 2 inch, STD")), 0);
    EXPECT_EQ(manager.CostGroup(manager.FindCostGroupIndex("Steel, 2 inch, STD"))->NumberOfCostItems(), 2);
}

// Checks the fields an item derives when it is added. In the ID 10020611 the third and fourth
// digits, 02, match the expected CostType 2, and the fifth and sixth, 06, match CostPer 6.
TEST(CostManagerTest, ItemsTakeTheirKindsFromTheCostId) {
    CCostManager manager;
    NewCostItem fan;
    fan.CostFileName = "a.kzq";
    fan.RefersToType = RefersTo::Junction;
    fan.RefersToName = "Compressor/Fan, ALL";
    fan.CostID = 10020611;
    manager.AddJctCost(fan);
    const auto& item = *manager.CostItem(1);
    EXPECT_EQ(item.CostType, 2);
    EXPECT_EQ(item.CostPer, 6);
    EXPECT_TRUE(item.UsedByJct);
    EXPECT_TRUE(item.UsedByPipe);
    // The input sets no junction type, so the manager has to work out the 17 itself.
    EXPECT_EQ(item.JctType, 17);
    // The copy keeps the same cost ID and changes only what it refers to. Both flags then come out
    // false, which shows that UsedByJct and UsedByPipe do not follow from the ID alone.
    NewCostItem elbow = fan;
    elbow.RefersToType = RefersTo::Fitting;
    elbow.RefersToName = "1001";
    manager.AddAddLossCost(elbow);
    EXPECT_FALSE(manager.CostItem(2)->UsedByJct);
    EXPECT_FALSE(manager.CostItem(2)->UsedByPipe);
    EXPECT_TRUE(manager.DoesCostForObjectExist("1001", "%ALL%"));
    EXPECT_FALSE(manager.DoesCostForObjectExist("1002", "%ALL%"));
}

// Items are numbered through the whole manager, while groups hold their own lists. A removal must
// therefore close the gap in the item numbers and, when a group goes, in the group numbers too.
TEST(CostManagerTest, RemovingAnItemRenumbersTheLaterOnes) {
    const std::vector<CPipeMaterial> catalog = steelCatalog();
    CCostManager manager;
    manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 1 inch, STD", 10010301));
    manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 1 inch, STD", 10020301));
    manager.AddPipeMaterialCost(catalog, 1, pipeCost("Steel, 2 inch, STD", 10010301));
    // The first argument is the group. Item 3, in group 2, has the same cost ID and must survive;
    // it moves down to index 2.
    manager.RemoveCost(1, 10010301, true);
    ASSERT_EQ(manager.NumberOfCostItems(), 2);
    EXPECT_EQ(manager.CostItem(1)->CostIDValue, 10020301);
    EXPECT_EQ(manager.CostItem(1)->Index, 1);
    EXPECT_EQ(manager.CostItem(2)->Index, 2);
    // This takes the last item of group 1, and the emptied group goes with it. The 2 inch group
    // moves from 2 to 1, and its item's GroupIndex has to follow.
    manager.RemoveCost(1, 10020301, true);
    EXPECT_EQ(manager.NumberOfCostGroups(), 1);
    EXPECT_EQ(manager.CostItem(1)->GroupIndex, 1);
    // Unlike RemoveCost above, emptying a group this way keeps the group itself, so the count
    // stays at 1 with no items left.
    manager.RemoveAllCostItemsFromGroup(1);
    EXPECT_EQ(manager.NumberOfCostItems(), 0);
    EXPECT_EQ(manager.NumberOfCostGroups(), 1);
    // A group number out of range is ignored, and lookups outside the range, including index 0,
    // give null instead of failing.
    manager.RemoveCost(9, 1, true);
    EXPECT_EQ(manager.CostGroup(0), nullptr);
    EXPECT_EQ(manager.CostItem(1), nullptr);
}

// Tables are found by file and name, and adding a name that already exists in that file replaces
// its table. The format is passed by reference, so the call can change the caller's variable.
TEST(CostManagerTest, ScaleTablesAddReplaceRenameAndDelete) {
    CCostManager manager;
    int32_t format = 0;
    // The first add keeps format 0 as given. The second call with the same file and name returns
    // index 1 again, and afterwards both the variable and the stored table hold format 1.
    EXPECT_EQ(manager.AddUpdateScaleTable("a.kzq", "First", 1, format, nullptr), 1);
    EXPECT_EQ(manager.GetScaleTableFormat(1), 0);
    EXPECT_EQ(manager.AddUpdateScaleTable("a.kzq", "First", 1, format, nullptr), 1);
    EXPECT_EQ(format, 1);
    EXPECT_EQ(manager.GetScaleTableFormat(1), 1);
    format = 2;
    manager.AddUpdateScaleTable("a.kzq", "Second", 3, format, nullptr);
    manager.AddUpdateScaleTable("b.kzq", "Third", 2, format, nullptr);
    // An empty file name matches a table from any file. With "a.kzq" the same name gives 0, not
    // found, because "Third" belongs to "b.kzq".
    EXPECT_EQ(manager.GetScaleTableIndex("", "Third"), 3);
    EXPECT_EQ(manager.GetScaleTableIndex("a.kzq", "Third"), 0);
    // Tables are filtered by type and then format: only "Second" was added with type 3 and format
    // 2. "(None)" leads the list even when nothing matches.
    EXPECT_EQ(manager.ListTablesInCombo(3, 2), "(None)|Second");
    EXPECT_EQ(manager.ListTablesInCombo(4, 2), "(None)");
    manager.DeleteScaleTable("a.kzq", "First");
    // Deleting table 1 moves the last table into its place instead of shifting the rest down, so
    // First, Second, Third becomes Third, Second. An index held across a deletion may then point
    // to another table.
    EXPECT_EQ(manager.GetScaleTableName(1), "Third");
    EXPECT_EQ(manager.GetScaleTableName(2), "Second");
    EXPECT_EQ(manager.NumberOfScaleTables(), 2);
    EXPECT_EQ(manager.GetScaleTableName(3), "");
    EXPECT_EQ(manager.ScaleTableData(3), nullptr);
    EXPECT_EQ(CCostManager::TableTypeText(4), "Cv Valve");
    EXPECT_EQ(CCostManager::TableFormatIndexFromText("Cost"), 2);
    // A text that names no table type gives -1.
    EXPECT_EQ(CCostManager::TableTypeIndexFromText("Volume"), -1);
}

// Multipliers sit in numbered slots: pipes in 1 to 3, junctions in 4 to 6, and additional losses
// from 8. Slot 7 has no name. The flag chooses between the key written in the file and the text
// shown to the user.
TEST(CostManagerTest, GlobalMultiplierNamesAndValues) {
    EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(8, false), "AddLossMaterialMultiplier");
    EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(8, true), "Fitting Loss Material Multiplier");
    EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(7, true), "");
    EXPECT_EQ(CCostManager::GetGlobalMultiplierHeader(11, false), "");
    CCostManager manager;
    std::istringstream file("Costs\n\n[GENERAL]\nDatabaseType=2\nPipeMaterialMultiplier=1.5\nJctMaintenanceMultiplier=0.8\n");
    // Only two keys are given. Keys that are absent, like the unnamed slot 7, leave their
    // multiplier at 1, which changes no price.
    manager.ReadDBGlobalMultipliers("a.kzq", file);
    const int16_t set = manager.GetGlobalMultiplierIndex("a.kzq");
    ASSERT_EQ(set, 1);
    EXPECT_FLOAT_EQ(manager.GetGlobalMultiplierValue(1, set), 1.5f);
    EXPECT_FLOAT_EQ(manager.GetGlobalMultiplierValue(6, set), 0.8f);
    EXPECT_FLOAT_EQ(manager.GetGlobalMultiplierValue(7, set), 1.0f);
    EXPECT_FLOAT_EQ(manager.GetGlobalMultiplierValue(2, set), 1.0f);
    // A slot or set out of range gives 0, not the neutral 1, so a caller must check that the set
    // index is valid before multiplying by the result.
    EXPECT_EQ(manager.GetGlobalMultiplierValue(0, set), 0.0f);
    EXPECT_EQ(manager.GetGlobalMultiplierValue(1, 2), 0.0f);
    // Without a "[GENERAL]" section no set is created for the file, and its index stays 0.
    std::istringstream noGeneral("Costs\n\n[PIPE COST DATA]\nNumber= 0\n");
    manager.ReadDBGlobalMultipliers("b.kzq", noGeneral);
    EXPECT_EQ(manager.GetGlobalMultiplierIndex("b.kzq"), 0);
}

// --- files ---

const char* const kCostFile =
    "Sample costs, with a comma\n"
    "\n"
    "[GENERAL]\n"
    "DatabaseType=2\n"
    "CostType=10\n"
    "Association=Test\n"
    "EngDataFileName=Stravo4.dat\n"
    "EngDataDescription=Shipped data\n"
    "MonetaryUnits=U.S. Dollars\n"
    "Notes=first\x15second\n"
    "PipeMaterialMultiplier=1.5\n"
    "PipeInstallationMultiplier=1\n"
    "PipeMaintenanceMultiplier=1\n"
    "JctMaterialMultiplier=1\n"
    "JctInstallationMultiplier=1\n"
    "JctMaintenanceMultiplier=1\n"
    "AddLossMaterialMultiplier=1\n"
    "AddLossInstallationMultiplier=1\n"
    "AddLossMaintenanceMultiplier=1\n"
    "\n"
    "[COMPONENT COST DATA]\n"
    "Number= 2\n"
    "1,Compressor/Fan,ALL,None,None,None,Fan\x15 centrifugal,10010611,U.S. Dollars,hp,None,2,1,Fan power,None\n"
    "1,Compressor/Fan,ALL,None,None,None,Fan upkeep,10030211,U.S. Dollars,years,None,0,250,None,Escalation\n"
    "\n"
    "[PIPE COST DATA]\n"
    "Number= 2\n"
    "2,Steel,1 inch,STD,Pipe\x15 welded,10010301,U.S. Dollars,feet,None,0,12.5,None,None\n"
    "2,Steel,2 inch,STD,Pipe,10020301,U.S. Dollars,feet,None,0,20,None,None\n"
    "\n"
    "[ADDITIONAL LOSS COST DATA]\n"
    "Number= 1\n"
    "5,1001,None,None,None,Elbow,10010111,U.S. Dollars,None,None,1,80,Elbow size,None\n"
    "\n"
    "[COST SCALE TABLES]\n"
    "Number= 3\n"
    "Fan power,3,2,None,1,2,hp,None,10,5000,20,8000\n"
    "Escalation,2,1,None,1,2,years,None,0,1,10,1.5\n"
    "Elbow size,1,1,None,1,2,inches,None,1,1,4,2.5\n";

// Gives each file test a fresh catalog, unit families and a recorder for messages that would
// otherwise go to the user.
class CostFileTest : public ::testing::Test {
protected:
    // CostState is shared by the whole program, so tables left there by an earlier test have to be
    // cleared before the next one reads.
    void SetUp() override {
        catalog_ = steelCatalog();
        CostState().ScaleTableCostMgr.Clear();
        Units::BuildUnitFamilies(units_);
    }
    // Pipes are read first, then junctions, then losses, and items are numbered in that order
    // whatever the order in the file. For kCostFile, items 1 and 2 are pipes, 3 and 4 fans, and 5
    // the elbow.
    void read(const std::string& text, bool convert, CCostManager& manager, int16_t category = 2) {
        std::istringstream file(text);
        // A null pointer stands for reading without a model: prices then stay in the file's own
        // currency.
        const Units::UnitsModelModuleState* with = convert ? &units_ : nullptr;
        manager.ReadAllPipeMaterialCosts(catalog_, 1, "a.kzq", file, with, category);
        manager.ReadAllJctCosts("a.kzq", file, with, category);
        manager.ReadAllAddLossCosts("a.kzq", file, with, false);
        manager.ReadDBGlobalMultipliers("a.kzq", file);
        manager.ReadAllScaleTables("a.kzq", file, false, 0);
    }
    std::vector<CPipeMaterial> catalog_;
    // The families of the model the databases are read for: its own currencies are not the model in use's.
    Units::UnitsModelModuleState units_;
    // Must stay declared before scoped_, because members are initialized in order of declaration
    // and scoped_ is built from this pointer.
    std::shared_ptr<platform::ScriptedAnswerer> answers_ = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped_{answers_};
};

// Reads the sample file and writes it again, expecting identical text. This covers the section
// order, the "Number= " spacing and the number format, so a change to the writer that a reader
// would tolerate still fails here.
TEST_F(CostFileTest, EverySectionRewritesByteForByte) {
    CCostManager manager;
    read(kCostFile, false, manager);
    EXPECT_EQ(manager.NumberOfCostItems(), 5);
    EXPECT_EQ(manager.NumberOfScaleTables(), 3);
    const auto fan = manager.CostItem(manager.CostGroup(manager.FindCostGroupIndex("Compressor/Fan, ALL"))->CostItem(1)->Index);
    // Fields are separated by commas, so a comma inside a field is stored as \x15 and turned back
    // on reading. The description is a line of its own and keeps its comma as it is.
    EXPECT_EQ(fan->Name, "Fan, centrifugal");
    std::istringstream headerFile(kCostFile);
    CostDatabaseHeader header;
    std::string error;
    ASSERT_TRUE(ReadCostDatabaseHeader(headerFile, header, error)) << error;
    EXPECT_EQ(header.Description, "Sample costs, with a comma");
    // In the notes the same \x15 stands for a line break, not a comma, because a key's value has
    // to fit on one line.
    EXPECT_EQ(header.Notes, "first\r\nsecond");
    std::ostringstream written;
    WriteCostDatabase(written, header, manager, "a.kzq");
    EXPECT_EQ(written.str(), kCostFile);
}

TEST_F(CostFileTest, SectionsInAnyOrderReadTheSame) {
    const std::string text(kCostFile);
    const size_t pipes = text.find("[PIPE COST DATA]"), losses = text.find("\n[ADDITIONAL");
    // Puts the pipe section ahead of the component section. The search for losses matched the line
    // break before "[ADDITIONAL", so losses + 1 is where that section starts and the blank line
    // stays with the pipes.
    const std::string swapped = text.substr(0, text.find("[COMPONENT")) + text.substr(pipes, losses + 1 - pipes) +
                                text.substr(text.find("[COMPONENT"), pipes - text.find("[COMPONENT")) +
                                text.substr(losses + 1);
    CCostManager first, second;
    read(text, false, first);
    read(swapped, false, second);
    std::ostringstream a, b;
    first.PrintAllCosts(a);
    second.PrintAllCosts(b);
    EXPECT_EQ(a.str(), b.str());
}

TEST_F(CostFileTest, MoneyIsConvertedOnlyWhenConnected) {
    CUnitFamily& money = units_.UnitFamilies[Units::MonetaryUnits];
    money.AddUnitType("Test Crowns", 0, 1, "Test Crowns", UnitCustom);
    // One unit of the file's currency is now worth 0.5 of the base unit, so the elbow's 80 should
    // be read as 40 and the first pipe's 12.5 as 6.25.
    money.UnitType(Units::GetUnitIndexInFamily(units_, Units::MonetaryUnits, "Test Crowns"))->ConvertMultiply = 0.5f;
    std::string text(kCostFile);
    // Including "\nNotes" in the search hits the header key; 12 is the length of "U.S. Dollars"
    // alone. The records still say U.S. Dollars, so the conversion checked below follows the
    // header's unit, not the one in each record.
    text.replace(text.find("U.S. Dollars\nNotes"), 12, "Test Crowns");
    CCostManager dialog, connected;
    read(text, false, dialog);
    read(text, true, connected);
    EXPECT_FLOAT_EQ(dialog.CostItem(5)->CostValue, 80.0f);
    for (int16_t i = 1; i <= dialog.NumberOfCostItems(); ++i)
        EXPECT_FLOAT_EQ(connected.CostItem(i)->CostValue, 0.5f * dialog.CostItem(i)->CostValue) << i;
    // Scale tables are never converted.
    EXPECT_FLOAT_EQ(connected.ScaleTableData(1)->YValue(1, 1), 5000.0f);
    // Nor a non-monetary database.
    std::string nonMonetary = text;
    // 10 is the monetary cost type, so any other value should switch the conversion off even with
    // the unit families supplied.
    nonMonetary.replace(nonMonetary.find("CostType=10"), 11, "CostType=12");
    CCostManager engineering;
    read(nonMonetary, true, engineering);
    EXPECT_FLOAT_EQ(engineering.CostItem(1)->CostValue, dialog.CostItem(1)->CostValue);
}

TEST_F(CostFileTest, AnUnknownCurrencyIsReportedOnceAndLeavesTheValues) {
    // Fills in the program's texts, which the caption check below compares against.
    Version::SetVersionInfo();
    std::string text(kCostFile);
    text.replace(text.find("U.S. Dollars\nNotes"), 12, "Doubloons");
    CCostManager manager;
    std::istringstream file(text);
    // Calls a single reader, not read(), so that the one message expected comes from one section.
    // That section holds two records, so the report is made per reading and not per record.
    manager.ReadAllPipeMaterialCosts(catalog_, 1, "a.kzq", file, &units_, 2);
    ASSERT_EQ(answers_->messages.size(), 1u);
    EXPECT_EQ(answers_->lastMessage(),
              "Error opening the following cost database:\r\n\r\na.kzq\r\n\r\nThe monetary unit of Doubloons was not "
              "found in your unit database.");
    // Captioned as every other message of the program.
    EXPECT_EQ(answers_->messages.back().title, Version::Texts().AppTitle);
    EXPECT_NE(Version::Texts().AppTitle, "Stravo");
    EXPECT_FLOAT_EQ(manager.CostItem(1)->CostValue, 12.5f);
}

// Each case damages the file in one way and states how many items should remain. Reading must keep
// the sound records, stop at the end of the section and never fail outright.
TEST_F(CostFileTest, MalformedFilesReadWhatTheyHold) {
    struct Case {
        const char* name;
        std::string text;
        int16_t items;
    };
    // The count is a limit, not a promise: zero or a missing count reads nothing, while 999999,
    // beyond the range of int16_t, still yields the single record present. Unreadable numbers do
    // not drop a record, but a cut-off record or an unknown material does.
    const Case cases[] = {
        {"count 0", "d\n[PIPE COST DATA]\nNumber= 0\n2,Steel,1 inch,STD,P,10010301,$,feet,None,0,1,None,None\n", 0},
        {"no count", "d\n[PIPE COST DATA]\n2,Steel,1 inch,STD,P,10010301,$,feet,None,0,1,None,None\n", 0},
        {"count beyond records", "d\n[PIPE COST DATA]\nNumber= 999999\n2,Steel,1 inch,STD,P,10010301,$,feet,None,0,1,None,None\n", 1},
        {"next section ends the records",
         "d\n[PIPE COST DATA]\nNumber= 3\n2,Steel,1 inch,STD,P,10010301,$,feet,None,0,1,None,None\n[COST SCALE TABLES]\nNumber= 1\n", 1},
        {"text in numbers", "d\n[PIPE COST DATA]\nNumber= 1\n2,Steel,1 inch,STD,P,abc,$,feet,None,x,nan,None,None\n", 1},
        {"truncated record", "d\n[PIPE COST DATA]\nNumber= 1\n2,Steel,1 inch", 0},
        {"unknown catalog entry", "d\n[PIPE COST DATA]\nNumber= 1\n2,Iron,1 inch,STD,P,10010301,$,feet,None,0,1,None,None\n", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        CCostManager manager;
        read(c.text, false, manager);
        EXPECT_EQ(manager.NumberOfCostItems(), c.items) << c.name;
        for (int16_t i = 1; i <= manager.NumberOfCostItems(); ++i) {
            // The text "nan" is accepted by common number parsers. Let through, it would turn
            // every total it is added to into NaN.
            EXPECT_TRUE(std::isfinite(manager.CostItem(i)->CostValue)) << c.name;
        }
    }
    std::istringstream wrongType("d\n\n[GENERAL]\nDatabaseType=1\n");
    CostDatabaseHeader header;
    std::string error;
    EXPECT_FALSE(ReadCostDatabaseHeader(wrongType, header, error));
    EXPECT_EQ(error, "The file is not a cost database: its DatabaseType is 1.");
    std::istringstream noGeneral("d\n");
    EXPECT_FALSE(ReadCostDatabaseHeader(noGeneral, header, error));
}

TEST_F(CostFileTest, ScaleTableFormatZeroReadsAsOne) {
    CCostManager manager;
    // The fields after the name are type 1, format 0 and, later, one curve of one point with x 2
    // and y 3. Unlike a first AddUpdateScaleTable call, which keeps format 0, reading a file turns
    // it into 1.
    read("d\n[COST SCALE TABLES]\nNumber= 1\nT\x15 one,1,0,None,1,1,inches,None,2,3\n", false, manager);
    ASSERT_EQ(manager.NumberOfScaleTables(), 1);
    EXPECT_EQ(manager.GetScaleTableName(1), "T, one");
    EXPECT_EQ(manager.GetScaleTableFormat(1), 1);
    EXPECT_FLOAT_EQ(manager.ScaleTableData(1)->YValue(1, 1), 3.0f);
}

TEST_F(CostFileTest, EnergyDatabaseRoundTripsAndSetsItsCycle) {
    const std::string text =
        "Flat tariff\n\n[GENERAL]\nDatabaseType=5\nCostType=10\nAssociation=\nMonetaryUnits=U.S. Dollars\nNotes=\n\n"
        "[ENERGY COST DATA]\nNumber= 2\n"
        "8,Flat tariff,1,1,Day,10090710,U.S. Dollars,kW-hr,hours,0,0.12,None,None,6,22\n"
        "8,Flat tariff,1,1,Night,10090710,U.S. Dollars,kW-hr,hours,0,0.08,None,None,22,30\n";
    CCostManager manager;
    CostDatabaseHeader header;
    std::string error;
    std::istringstream file(text);
    ASSERT_TRUE(ReadCostDatabase(file, "b.ecd", manager, header, error)) << error;
    ASSERT_EQ(manager.NumberOfCostItems(), 2);
    // The night period is written as 22 to 30, so hours run past midnight without wrapping.
    // Together the two periods make the group's cycle 6 to 30, a full 24 hours.
    EXPECT_EQ(manager.CostGroup(1)->GroupStartHrs, 6.0f);
    EXPECT_EQ(manager.CostGroup(1)->GroupEndHrs, 30.0f);
    EXPECT_EQ(manager.CostItem(2)->CostDBDesc, "Flat tariff");
    std::ostringstream written;
    WriteCostDatabase(written, header, manager, "b.ecd");
    // The energy header has neither the engineering data keys nor the multipliers, so the writer
    // must leave them out for type 5.
    EXPECT_EQ(written.str(), text);
}

TEST_F(CostFileTest, KnowledgeBaseRecordsCarryTheirOwnTables) {
    // Starts with a comma because BuildCostItemData returns its text that way; substr(1) drops it
    // to form the record in the file. The last four fields are the points 1 to 100 and 3 to 300.
    const std::string table = ",0,2,1,12,10010301,Steel,1 inch,STD,1,0,100,feet,None,1,2,inches,None,1,100,3,300";
    const std::string text = "kb\n[PIPE COST DATA]\nNumber= 3\n" + table.substr(1) +
                             "\n0,2,1,13,10010301,Steel,SingleItem,STD,0,55\n"
                             "0,2,1,14,10010301,Steel,1 inch,STD,30000,0,1\n";
    CCostManager manager;
    std::istringstream file(text);
    manager.ReadAllPipeMaterialCosts(catalog_, 1, "k.kbc", file, &units_, 4);
    ASSERT_EQ(manager.NumberOfCostItems(), 3);
    // These records become items without joining groups, so code that walks the groups will not
    // meet them.
    EXPECT_EQ(manager.NumberOfCostGroups(), 0);
    const auto& first = *manager.CostItem(1);
    EXPECT_TRUE(first.IsKBaseCost);
    EXPECT_EQ(first.ObjTag, 12);
    EXPECT_EQ(first.TableUsage, 2);
    // The price depends on the table, so the item's single value is left at the unset marker. The
    // second record has no table and carries its price, 55, directly.
    EXPECT_EQ(first.CostValue, kUnsetTime);
    EXPECT_EQ(first.NumQualifiers(), 1);
    EXPECT_EQ(first.KBaseCost().NumDataPoints(), 2);
    EXPECT_EQ(first.IndependentUnits, "inches");
    EXPECT_EQ(first.BuildCostItemData(), table);
    EXPECT_EQ(manager.CostItem(2)->TableUsage, 0);
    EXPECT_FLOAT_EQ(manager.CostItem(2)->CostValue, 55.0f);
    // A qualifier count beyond the record reads the qualifiers that are there.
    EXPECT_EQ(manager.CostItem(3)->NumQualifiers(), 0);
    // Only the first record has data points, so three items give one scale table. Its name is made
    // from the kind of cost and the material.
    manager.ConvertKBaseToScaleTables("k.kbc");
    ASSERT_EQ(manager.NumberOfScaleTables(), 1);
    EXPECT_EQ(manager.GetScaleTableName(1), "Material - Steel");
    EXPECT_EQ(manager.GetScaleTableType(1), 1);
    EXPECT_EQ(manager.GetScaleTableFormat(1), 2);
    // The item is linked to the new table by name, and the change shows through the reference
    // taken before the conversion.
    EXPECT_EQ(first.SizeScaleTable, "Material - Steel");
}

}  // namespace costdatabase
