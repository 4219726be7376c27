/*
 * Checks the cost report, the source tables, their number formats and the cost debug file against
 * one small priced model. A fixture rebuilds that model before each test: two pipes sharing one
 * costed design and one branch with a cost multiplier. Tests then change a few output or cost
 * settings, fill a table and compare cell texts by row label. The expected amounts all follow from
 * the fixture's prices, so a changed length, price or system life alters figures throughout. Some
 * state, such as the pipe materials, cost managers and settings, is reached without a model and
 * outlives a test, so it is put back by TearDown or by the test that changed it.
 */
#include "design/cost/CostReport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "design/cost/CCostItem.h"
#include "design/cost/CCostManager.h"
#include "design/cost/CostOutputTexts.h"
#include "design/cost/CostVocabulary.h"
#include "design/cost/ModelCosts.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/PreferenceValues.h"
#include "files/ScenarioKeyLines.h"
#include "files/SettingsRecords.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CUniquePipe.h"
#include "platform/Prompt.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"

namespace costreport {

using namespace Optimization;
using Item = Optimization::CCostItem;

// Makes a cost item in memory; the file name is only a label on it. The description "Costs"
// matters, because the source tables print it in the cells of the cost types an item prices.
std::shared_ptr<Item> item(int32_t costType, int32_t costPer, float value, const std::string& per, int16_t refersTo) {
    auto i = std::make_shared<Item>();
    i->CostFileName = "costs.kzq";
    i->CostDBDesc = "Costs";
    i->RefersToType = refersTo;
    i->CostType = costType;
    i->CostPer = costPer;
    i->CostValue = value;
    i->DependentUnits = per;
    return i;
}

// P12 in the objective with fittings, P13 report-only and hidden from output, J4 a branch in the objective.
class CostReportTest : public ::testing::Test {
protected:
    // A model of the test's own: what is listed and priced is the handed model's, never the open one's.
    testsupport::ModelOfItsOwn own;
    // Although const, this gives access to mutable state: the tests write through Files(),
    // PipeList() and the other accessors. It is initialised from own, so it must stay declared
    // after it.
    const Model model = own.model;
    // The maker for the Branch code is in place before SetUp runs, since SetUp initialises J4 with
    // that code and then dereferences its specific type.
    CostReportTest() : branchMaker_(code(JctTypeCode::Branch), &MakeJctBranch) {}
    // Rebuilds the whole priced model, so each test may change flags, prices or columns freely.
    // The order counts: the catalogue comes before the column choice, the materials before the
    // pipes that name them, and the pipes before the costs hung on their shared design.
    void SetUp() override {
        OUTPUT::BuildOutputParameterCatalogue(model);
        for (size_t row = 1; row < model.Files().CostReportOutputParams.Params.size(); ++row) model.Files().CostReportOutputParams.Params[row].DisplayOrder = 0;
        // These ids become Name, Material, Installation, Maintenance, Operation and TOTAL. The
        // marker and label columns come before them, so TOTAL is cell 7 of a full row.
        showColumns({2, 10, 11, 13, 15, 17});
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().OutputControl.WrapHeaders = 0;
        InitCostSettings(model.Files().CostSettings);
        model.Files().CostSettings.CostLevel = 2;
        // The life turns a yearly price into an amount: 50 a year over 10 years gives the 500 of
        // maintenance on each pipe.
        model.Files().CostSettings.SystemLife = 10;
        model.Files().CostSettings.SystemLifeUnits = "years";
        model.Files().CostOutputUnits = "U.S. Dollars";
        model.Files().OptimizationControl = OptimizationControlRecord{};
        // Only cost types 1 and 2, material and installation, count in the objective. P12's
        // maintenance therefore lands under "Items Not In Objective" although P12 itself is
        // optimized. The list is filled from index 1.
        model.Files().OptimizationControl.NumObjectiveCostTypes = 2;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[2] = 2;
        // Slot 0 is a filler and Steel sits in slot 1, which is why two entries go with a count of
        // one. Pipes and junctions below are laid out the same way.
        PipesState().PipeMaterials.assign(2, CPipeMaterial());
        PipesState().PipeMaterials[1].Name("Steel");
        PipesState().PipeMaterials[1].PipeSize(PipesState().PipeMaterials[1].AddNewSize("2 inch")).AddNewType("STD");
        PipesState().NumPipeMaterials = 1;
        model.UniquePipes().Clear();
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        // Level 3 puts the pipe in the objective; level 2 on the next pipe has its costs reported
        // but kept out of the objective. Level 0, used in a later test, leaves an object out of
        // the costs.
        addPipe(12, 3, true);
        addPipe(13, 2, false);
        // The loss text gives P12 its own "P12 (Losses)" row. No item here prices fittings, so
        // that row holds zeros and disappears when zero costs are hidden.
        model.PipeList().Pipes[1].PipeLossString = "elbow";
        // Both pipes have the same material, size and type and so share this design; pricing it
        // once prices both. Each comes to 100 ft x 10 = 1,000, 100 ft x 5 = 500 and 50 x 10 years
        // = 500, or 2,000 in all.
        CUniquePipe& unique = *model.UniquePipes().UniquePipe(1);
        unique.AddCost(item(1, CostPer::Length, 10, "feet", RefersTo::Pipe), false);
        unique.AddCost(item(2, CostPer::Length, 5, "feet", RefersTo::Pipe), false);
        unique.AddCost(item(3, CostPer::Time, 50, "years", RefersTo::Pipe), false);
        model.JunctionList().Junctions.assign(1, nullptr);
        auto branch = std::make_shared<CJctCommon>();
        branch->SetLoadFlagForObj(true);
        branch->InitializeJctType(code(JctTypeCode::Branch));
        branch->Number(4);
        branch->JctIndex(1);
        branch->SetLoadFlagForObj(false);
        branch->SpecificJunctionType()->OptimizeFlag = 3;
        branch->CostMultUnits("Decimal");
        // The multiplier applies to cost type 1, so the branch's item of 300 is reported as 300 x
        // 1.5 = 450.
        branch->SetCostMult(1, 1.5f);
        branch->AddCost(item(1, CostPer::Item, 300, "None", RefersTo::Junction), false);
        model.JunctionList().Junctions.push_back(branch);
        model.JunctionList().NumJcts = 1;
    }
    // Empties what SetUp filled. The pipe materials matter most, as PipesState() is reached
    // without a model and would carry Steel into tests outside this fixture.
    void TearDown() override {
        InitCostSettings(model.Files().CostSettings);
        model.Files().OptimizationControl = OptimizationControlRecord{};
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().CostOutputUnits = "None";
        model.UniquePipes().Clear();
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        PipesState().PipeMaterials.assign(1, CPipeMaterial());
        PipesState().NumPipeMaterials = 0;
    }
    // Hides every column, then numbers the listed ids from 1 in the order given. The number
    // advances only on a match, so an id missing from the catalogue leaves no gap. Row 0 of the
    // parameters is skipped.
    void showColumns(std::initializer_list<int16_t> ids) {
        for (size_t row = 1; row < model.Files().CostReportOutputParams.Params.size(); ++row) model.Files().CostReportOutputParams.Params[row].DisplayOrder = 0;
        int16_t order = 1;
        for (int16_t id : ids)
            for (size_t row = 1; row < model.Files().CostReportOutputParams.Params.size(); ++row)
                if (model.Files().CostReportOutputParams.Params[row].ID == id) model.Files().CostReportOutputParams.Params[row].DisplayOrder = order++;
    }
    // Appends a 100 ft steel pipe and ties it to its design. The count is the vector's size less
    // the filler in slot 0, so it is also the new pipe's index, which is what AddPipe is handed.
    void addPipe(int16_t number, int16_t level, bool shown) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        // The reference holds only until the next emplace_back, which may move the pipes to new
        // storage.
        CPipe& pipe = model.PipeList().Pipes.back();
        pipe.Number(number);
        pipe.Material = "Steel";
        pipe.Size = "2 inch";
        pipe.MaterialType = "STD";
        pipe.OptimizeFlag = level;
        pipe.ShowInOutput = shown;
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(100, 0);
        pipe.UniquePipeIndex = model.UniquePipes().AddPipe(model.PipeList(), "Steel", "2 inch", "STD", number, model.PipeList().NumPipes);
    }
    // The row whose label column holds the text, or null.
    static const CostTableRow* row(const CostTable& table, const std::string& label, size_t labelColumn = 1) {
        // Rows too short to have the label column are passed over, and the first match wins. The
        // pointer leads into the table handed in, so callers keep that table in a named variable
        // while they use it.
        for (const CostTableRow& r : table.rows)
            if (r.cells.size() > labelColumn && r.cells[labelColumn].text == label) return &r;
        return nullptr;
    }
    // A null row gives an empty list, so a missing row shows up as a failed comparison instead of
    // a crash.
    static std::vector<std::string> texts(const CostTableRow* r) {
        std::vector<std::string> out;
        if (r)
            for (const CostTableCell& c : r->cells) out.push_back(c.text);
        return out;
    }
    // Keeps the table's row order, so comparing the result checks the sequence of groups as well
    // as their presence. Every row must reach the label column, as there is no length check here.
    static std::vector<std::string> labels(const CostTable& table, size_t labelColumn = 1) {
        std::vector<std::string> out;
        for (const CostTableRow& r : table.rows) out.push_back(r.cells[labelColumn].text);
        return out;
    }

    JctTypeFactory::Scoped branchMaker_;
    // Prompts raised during a test go to a scripted answerer for the fixture's lifetime. A test
    // that wants to inspect the messages puts an answerer of its own in scope.
    platform::ScopedAnswerer quiet_{std::make_shared<platform::ScriptedAnswerer>()};
    // These are list indexes, not the numbers on the labels: 1 and 2 stand for P12 and P13, and
    // index 1 of the junctions is J4.
    const std::vector<int32_t> pipeOrder_{1, 2};
    const std::vector<int32_t> jctOrder_{1};
};

TEST_F(CostReportTest, GroupsSubtotalsUnshownAndTotals) {
    // Grouping puts "P12 (Losses)" under the pipe subtotal; without it the losses form a separate
    // group at the end.
    model.Files().OutputControl.GroupPipeCosts = 1;
    const CostReport report = FillCostReport(model, pipeOrder_, jctOrder_);
    const CostTable& t = report.table;
    EXPECT_EQ(labels(t), (std::vector<std::string>{"TOTAL OF ALL MODEL COSTS", "Total of All Shown Costs",
                                                   "Items In Objective", "Items Not In Objective", "Pipe Subtotal",
                                                   "P12", "P12 (Losses)", "Unshown Pipe(s)", "Branch Subtotal", "J4"}));
    EXPECT_EQ(t.header, (std::vector<std::string>{"", "Table Units:\r\nU.S. Dollars", "Name", "Material", "Installation",
                                                  "Maintenance", "Operation", "TOTAL"}));
    // The "o" in the marker column flags an object in the objective. Report-only pipes have an
    // empty marker.
    EXPECT_EQ(texts(row(t, "P12")), (std::vector<std::string>{"o", "P12", "Pipe", "1,000", "500", "500", "0", "2,000"}));
    // P13 is hidden from output, yet its 2,000 stays in this row and in the subtotal below: 2,000
    // + 2,000 = 4,000.
    EXPECT_EQ(texts(row(t, "Unshown Pipe(s)")), (std::vector<std::string>{"", "Unshown Pipe(s)", "", "1,000", "500", "500", "0", "2,000"}));
    EXPECT_EQ(texts(row(t, "Pipe Subtotal")), (std::vector<std::string>{"", "Pipe Subtotal", "", "2,000", "1,000", "1,000", "0", "4,000"}));
    EXPECT_TRUE(row(t, "Pipe Subtotal")->bold);
    EXPECT_EQ(texts(row(t, "J4")), (std::vector<std::string>{"o", "J4", "Branch", "450", "0", "0", "0", "450"}));
    // Material is P12's 1,000 plus J4's 450, installation is P12's 500, and maintenance is zero
    // because its type is outside the objective: 1,950 in all.
    EXPECT_EQ(texts(row(t, "Items In Objective")), (std::vector<std::string>{"", "Items In Objective", "", "1,450", "500", "0", "0", "1,950"}));
    // P13 brings 1,000, 500 and 500, and P12 adds its 500 of maintenance, so that column reads
    // 1,000 and the total 2,500. Together with the 1,950 above this gives 4,450.
    EXPECT_EQ(texts(row(t, "Items Not In Objective")), (std::vector<std::string>{"", "Items Not In Objective", "", "1,000", "500", "1,000", "0", "2,500"}));
    // Here "shown" goes by column, not by object: hidden P13 is included through its unshown row.
    // As each cost type in use has a column, the amount equals that of the whole model.
    EXPECT_EQ(texts(row(t, "Total of All Shown Costs")), (std::vector<std::string>{"", "Total of All Shown Costs", "", "2,450", "1,000", "1,000", "0", "4,450"}));
    EXPECT_EQ(row(t, "TOTAL OF ALL MODEL COSTS")->cells[7].text, "4,450");
    // The report's totals are the model's cost for the report's cost types.
    EXPECT_NEAR(CalcModelCosts(model, {1, 2, 3, 9}, true, true), 4450, 1e-3);
    EXPECT_EQ(report.summaryLines, (std::vector<std::string>{"", "Total Cost Of Items In Objective = 1,950  U.S. Dollars",
                                                            "Total Cost Of Items Not In Objective = 2,500  U.S. Dollars",
                                                            "Total of All Model Costs = 4,450  U.S. Dollars"}));
}

// A currency of the report's model's own converts the dollars of its costs, though the model in use has no such
// currency: 1 "Crown" = 2 dollars halves every amount.
// The unit of the cost tables is the model's own: choosing it for a model beside the open one leaves the open
// model's as it was.
TEST_F(CostReportTest, TheTableUnitIsChosenForTheModelHandedAlone) {
    // The odd text could not result from a unit choice, so finding it unchanged proves that the
    // open model was not written to.
    OpenModel().Files().CostOutputUnits = "Open model's unit";
    // The unit is emptied so that the value found afterwards must come from the call and not from
    // SetUp.
    model.Files().CostOutputUnits = "";
    SetCostTableUnits(model);
    EXPECT_EQ(model.Files().CostOutputUnits, "U.S. Dollars");
    EXPECT_EQ(OpenModel().Files().CostOutputUnits, "Open model's unit") << "the open model's cost table unit changed";
    // The open model is not rebuilt by the fixture, so its unit is put back here.
    OpenModel().Files().CostOutputUnits = "None";
}

TEST_F(CostReportTest, AReportInACurrencyOfItsModelsOwnConvertsByThatCurrency) {
    // The families must exist before the monetary one can be looked up. They belong to this
    // model's pieces, so the new currency is unknown to the open model.
    Units::BuildUnitFamilies(own.pieces.Units);
    CUnitFamily& money = own.pieces.Units.UnitFamilies[Units::MonetaryUnits];
    money.AddUnitType("Crowns", UnitSystemBoth, UnitShown, "", UnitCustom);
    // The index is that of the type just added, so this line has to follow AddUnitType directly.
    // The multiplier is the worth of one unit in dollars: amounts in dollars are divided by it,
    // 1,000 / 2 = 500.
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 2.0f;
    model.Files().CostOutputUnits = "Crowns";
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scope(answers);

    const CostReport report = FillCostReport(model, pipeOrder_, jctOrder_);
    EXPECT_EQ(texts(row(report.table, "P12")),
              (std::vector<std::string>{"o", "P12", "Pipe", "500", "250", "250", "0", "1,000"}));
    EXPECT_EQ(row(report.table, "TOTAL OF ALL MODEL COSTS")->cells[7].text, "2,225");
    // No message may be raised on the way: an empty list shows that the currency was found without
    // complaint.
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
}

// GroupPipeCosts stays at its default here, so the losses leave the pipe group and close the table
// under a subtotal of their own.
TEST_F(CostReportTest, FittingsFormTheirOwnGroupUnlessGroupedWithThePipes) {
    const CostTable t = FillCostReport(model, pipeOrder_, jctOrder_).table;
    const std::vector<std::string> l = labels(t);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[l.size() - 2], "Fitting Loss Subtotal");
    EXPECT_EQ(l.back(), "P12 (Losses)");
}

TEST_F(CostReportTest, SubtotalsOnlyHasNoMarkerColumnNoObjectRowsAndKeepsTheUnshown) {
    model.Files().OutputControl.ShowSubtotalsOnly = 1;
    const CostTable t = FillCostReport(model, pipeOrder_, jctOrder_).table;
    // With the marker column gone the labels move to column 0, and every later cell moves one
    // place to the left.
    EXPECT_EQ(labels(t, 0), (std::vector<std::string>{"TOTAL OF ALL MODEL COSTS", "Total of All Shown Costs",
                                                      "Items In Objective", "Items Not In Objective", "Pipe Subtotal",
                                                      "Branch Subtotal", "Fitting Loss Subtotal"}));
    // P13 has no "Unshown" row in this layout, but the subtotal still counts it: material is 1,000
    // + 1,000.
    EXPECT_EQ(texts(row(t, "Pipe Subtotal", 0)), (std::vector<std::string>{"Pipe Subtotal", "", "2,000", "1,000", "1,000", "0", "4,000"}));
}

TEST_F(CostReportTest, ZerosHiddenDropsEmptyGroupsAndAnAppendedTotalColumn) {
    model.Files().OutputControl.DontShowZeroCost = 1;
    // Without its only item the branch costs nothing, so both its row and its group's subtotal
    // should vanish.
    model.JunctionList().Junctions[1]->RemoveAllCostItems();
    // Neither maintenance nor TOTAL is asked for. The report then appends a TOTAL column itself,
    // and the costs without a column have to be accounted for in the top rows.
    showColumns({2, 10, 11});
    const CostTable t = FillCostReport(model, pipeOrder_, jctOrder_).table;
    EXPECT_EQ(row(t, "Branch Subtotal"), nullptr);
    EXPECT_EQ(row(t, "J4"), nullptr);
    EXPECT_EQ(row(t, "P12 (Losses)"), nullptr);
    EXPECT_EQ(t.header.back(), "TOTAL");
    // Maintenance is shown in no column: it enters the top rows as unshown cost.
    EXPECT_EQ(texts(row(t, "TOTAL OF ALL MODEL COSTS")).back(), "4,000");
    // The maintenance of both pipes, 500 + 500, has no column. Added to 2,000 of material and
    // 1,000 of installation it makes the 4,000 of the whole model.
    EXPECT_EQ(texts(row(t, "Unshown Items Not In Objective")).back(), "1,000");
    // The appended column is filled in the top rows but left blank on the row of a single object.
    EXPECT_EQ(texts(row(t, "P12")).back(), "");
}

// A report of zeros says why: no cost database connected, or nothing set to be costed.
TEST_F(CostReportTest, AReportOfZerosSaysWhy) {
    const std::string noDatabase = "All costs are zero: no cost database is connected. Connect one in the Database Manager.";
    const std::string nothingIncluded = "All costs are zero: every pipe and junction is set to \"Do Not Include Cost\" "
                                        "on its Optimization tab.";
    // Fills a new report on each call, so it reflects whatever the test has changed since. It
    // keeps only lines that begin with the reason's wording; rfind with position 0 tests the
    // prefix alone.
    auto reasons = [&] {
        std::vector<std::string> found;
        for (const std::string& line : FillCostReport(model, pipeOrder_, jctOrder_).summaryLines)
            if (line.rfind("All costs are zero", 0) == 0) found.push_back(line);
        return found;
    };
    // The fixture's pipes and branch are priced: no reason is given.
    EXPECT_TRUE(reasons().empty());

    // Nothing priced and no database connected.
    model.UniquePipes().Clear();
    model.JunctionList().Junctions[1]->RemoveAllCostItems();
    // The managers are shared by all tests in the process, so this confirms that none has left
    // items behind. Otherwise the database would count as connected.
    ASSERT_EQ(CostState().PipeMaterialCostMgr.NumberOfCostItems(), 0);
    EXPECT_EQ(reasons(), std::vector<std::string>{noDatabase});

    // A connected database, but every object left out of the costs.
    CostState().JctCostMgr.AddKBaseItem(item(1, CostPer::Item, 300, "None", RefersTo::Junction));
    ASSERT_GT(CostState().JctCostMgr.NumberOfCostItems(), 0);
    // One item in any manager shown here is enough to count as connected. The costs are still
    // zero, but neither reason applies, since the objects are still set to be costed.
    EXPECT_TRUE(reasons().empty());
    // The second reason requires every object to be left out, so both pipes and the branch are set
    // to level 0.
    for (size_t p : {1, 2}) model.PipeList().Pipes[p].OptimizeFlag = 0;
    model.JunctionList().Junctions[1]->SpecificJunctionType()->OptimizeFlag = 0;
    EXPECT_EQ(reasons(), std::vector<std::string>{nothingIncluded});
    // Puts the shared manager back to empty; a leftover item would make later tests see a
    // connected database.
    CostState().JctCostMgr = CCostManager{};
}

// A pipe whose costs count but which no item prices is shown marked, even with zero rows hidden, and the summary
// names it.
TEST_F(CostReportTest, APipeWithoutCostDataIsMarkedNotDropped) {
    model.Files().OutputControl.DontShowZeroCost = 1;
    // The 3 inch size makes a design distinct from the shared 2 inch one, so it starts without
    // cost items.
    CUniquePipe& unpriced = *model.UniquePipes().UniquePipe(
        model.UniquePipes().AddPipe(model.PipeList(), "Steel", "3 inch", "STD", 13, 2));
    // P13 needs both its size text and its design index moved over. The design was just appended,
    // so its index equals the current count. The pipe must also be shown, or it would be folded
    // into the unshown row.
    model.PipeList().Pipes[2].Size = "3 inch";
    model.PipeList().Pipes[2].ShowInOutput = true;
    model.PipeList().Pipes[2].UniquePipeIndex = static_cast<int16_t>(model.UniquePipes().NumUniquePipes());
    ASSERT_EQ(unpriced.NumCostItems(), 0);
    const CostReport report = FillCostReport(model, pipeOrder_, jctOrder_);
    EXPECT_NE(row(report.table, "P13 (No Cost Data)"), nullptr) << testing::PrintToString(labels(report.table));
    EXPECT_NE(row(report.table, "P12"), nullptr);
    const auto named = std::find_if(report.summaryLines.begin(), report.summaryLines.end(), [](const std::string& line) {
        return line.rfind("Pipe P13 has no cost data", 0) == 0;
    });
    // Stops the test before the next line would dereference the end iterator.
    ASSERT_NE(named, report.summaryLines.end());
    EXPECT_EQ(*named, "Pipe P13 has no cost data in the connected cost databases: its costs count as zero.");
    // P12 must not be named, even though its fittings have no price: the line concerns the pipe's
    // own costs.
    for (const std::string& line : report.summaryLines) EXPECT_EQ(line.find("Pipe P12 has no"), std::string::npos);
}

TEST_F(CostReportTest, UnitStyleAndLevelZero) {
    // Style 3 shows thousands: 1,234,567 / 1,000 = 1,234.567, which rounds to 1,235 with no
    // decimals. Style 0 in the next line leaves the value unscaled.
    EXPECT_EQ(FormatCostValue(1234567, 3, 0, ""), "1,235");
    EXPECT_EQ(FormatCostValue(1234.5, 0, 2, ""), "1,234.50");
    EXPECT_EQ(BuildCostNumberFormat(3), "#,##0.000");
    model.Files().OutputControl.UnitStyle = 3;
    EXPECT_EQ(FillCostReport(model, pipeOrder_, jctOrder_).table.header[1], "Table Units:\r\nU.S. Dollars (Thousands)");
    model.Files().CostSettings.CostLevel = 0;
    const CostReport none = FillCostReport(model, pipeOrder_, jctOrder_);
    EXPECT_TRUE(none.table.rows.empty());
    EXPECT_TRUE(none.summaryLines.empty());
}

TEST_F(CostReportTest, CostSourceTables) {
    CalcModelCosts(model, {1, 2, 3, 9}, true, true);
    const CostTable pipes = FillPipeCostTable(model, pipeOrder_);
    EXPECT_EQ(pipes.header, (std::vector<std::string>{"Pipe", "Name", "Material\r\nPipe", "Installation\r\nPipe",
                                                      "Maintenance\r\nPipe", "Material\r\nFittings",
                                                      "Installation\r\nFittings", "Maintenance\r\nFittings"}));
    ASSERT_EQ(pipes.rows.size(), 1u);  // P13 is hidden from output
    // The cells hold the description of the database behind each cost, not an amount. The three
    // fitting cells are blank because no item refers to fittings.
    EXPECT_EQ(texts(&pipes.rows[0]), (std::vector<std::string>{"12", "Pipe", "Costs", "Costs", "Costs", "", "", ""}));
    const CostTable jcts = FillJunctionCostTable(model, jctOrder_);
    EXPECT_EQ(jcts.header, (std::vector<std::string>{"Jct", "Name", "Type", "Material", "Installation", "Maintenance",
                                                     "Operation"}));
    ASSERT_EQ(jcts.rows.size(), 1u);
    EXPECT_EQ(texts(&jcts.rows[0]), (std::vector<std::string>{"4", "Branch", "Branch", "Costs", "", "", ""}));
}

TEST_F(CostReportTest, CostDebugFileWrittenTwiceHoldsTwoBlocks) {
    testsupport::TempFolder folder("stravo-cost-debug");
    model.Document().ModelFilePath = (folder / "model.svx").string();
    model.Files().OptimizationControl.Level = 3;
    // With the flag down the first write starts the file and the second appends to it, which gives
    // two equal blocks.
    CostState().CostDebugFileCreated = false;
    WriteCostDebugFile(model, true);
    WriteCostDebugFile(model, true);
    const std::string text = testsupport::readWholeFile(folder / "CostDebug.csv");
    // P12's line is its total, material and installation: 1,500 = 1,000 + 500. Maintenance is left
    // out as it is not an objective type, and P13 has no line because it is report-only. With J4's
    // 450 the objective is 1,950.
    const std::string block = "Total Objective = ,1950\n1,P12,1500,1000,500\n1,J4,450,450,0\n";
    EXPECT_EQ(text, block + block);
    // Lowering the flag again stands for a new run: the two earlier blocks must be replaced, not
    // extended.
    CostState().CostDebugFileCreated = false;
    WriteCostDebugFile(model, true);
    EXPECT_EQ(testsupport::readWholeFile(folder / "CostDebug.csv"), block);
    model.Document().ModelFilePath.clear();
}

// A link or a FIFO at the table's name, on the first table of a run or a later one: the link's target is neither cut
// nor added to, and the run does not wait on the FIFO.
TEST_F(CostReportTest, CostDebugFileIsNeverWrittenThroughALinkOrIntoAFifo) {
    namespace fs = std::filesystem;
    testsupport::TempFolder folder("stravo-cost-debug");
    model.Document().ModelFilePath = (folder / "model.svx").string();
    model.Files().OptimizationControl.Level = 3;
    const fs::path table = folder / "CostDebug.csv";
    const fs::path victim = folder.write("victim.csv", "the user's");
    // Covers both ways of writing, starting the file and appending to it, against both kinds of
    // entry at its name.
    for (const bool later : {false, true}) {
        for (const bool fifo : {false, true}) {
            // Removing a symbolic link deletes the link and not its target, so the victim file
            // serves all four rounds.
            fs::remove(table);
            // Nobody reads from this FIFO, so an ordinary blocking open for writing would hang the
            // test here.
            if (fifo) ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
            else fs::create_symlink(victim, table);
            CostState().CostDebugFileCreated = later;
            WriteCostDebugFile(model, true);
            EXPECT_EQ(testsupport::readWholeFile(victim), "the user's") << later << fifo;
            // The FIFO must still be there afterwards and not have been replaced by a regular
            // file. In the link rounds the path leads to a regular file, so the answer is false.
            EXPECT_EQ(fs::is_fifo(table), fifo);
        }
    }
    model.Document().ModelFilePath.clear();
}

}  // namespace costreport

namespace costreport {

// Only objects in the objective get rows; P13 (report only) joins the unshown row, and the totals stay the model's.
TEST_F(CostReportTest, ShowOnlyOptimizedCostsListsTheObjectsInTheObjective) {
    model.Files().OutputControl.GroupPipeCosts = 1;
    model.Files().OutputControl.ShowOptimizedOnly = 1;
    // P13 is made visible so that only the option can be what keeps it from having a row.
    model.PipeList().Pipes[2].ShowInOutput = true;
    const CostReport report = FillCostReport(model, pipeOrder_, jctOrder_);
    const CostTable& t = report.table;
    EXPECT_EQ(labels(t), (std::vector<std::string>{"TOTAL OF ALL MODEL COSTS", "Total of All Shown Costs",
                                                   "Items In Objective", "Items Not In Objective", "Pipe Subtotal",
                                                   "P12", "P12 (Losses)", "Unshown Pipe(s)", "Branch Subtotal", "J4"}));
    EXPECT_EQ(row(t, "P13"), nullptr);
    EXPECT_EQ(texts(row(t, "Unshown Pipe(s)")), (std::vector<std::string>{"", "Unshown Pipe(s)", "", "1,000", "500", "500", "0", "2,000"}));
    EXPECT_EQ(row(t, "TOTAL OF ALL MODEL COSTS")->cells[7].text, "4,450");
    // Without the option the shown report-only pipe has its own row.
    model.Files().OutputControl.ShowOptimizedOnly = 0;
    const CostTable all = FillCostReport(model, pipeOrder_, jctOrder_).table;
    EXPECT_EQ(texts(row(all, "P13")), (std::vector<std::string>{"", "P13", "Pipe", "1,000", "500", "500", "0", "2,000"}));
    // With P13 in a row of its own nothing is left to collect, so the unshown row is omitted and
    // not printed with zeros.
    EXPECT_EQ(row(all, "Unshown Pipe(s)"), nullptr);
}

// A model that never chose its cost report columns, read from a file whose "Cost Report Order=" is empty, shows
// the columns the objective shows by default; a file whose columns were all removed ("0") shows the total alone.
TEST_F(CostReportTest, AnEmptyCostReportOrderShowsTheObjectivesDefaultColumns) {
    // Feeds the two keys through the reader used for settings sections, without a file on disk.
    // This replaces the column order set up by the fixture.
    const auto readOrder = [&](const char* order) {
        ScenarioKeyLines section;
        section.add("Cost Report Order", order);
        section.add("Cost Report Units", "");
        KeyLineReader loaded(section);
        std::string error;
        IOFILES::ReadOutputControlSection(model.Files(), IOFILES::OutputDefaultsFlag::ScenarioOwn,
                                          model.Files().OutputControl, error);
    };
    readOrder("");
    const CostTable monetary = FillCostReport(model, pipeOrder_, jctOrder_).table;
    // The default columns add two subtotals that the fixture's choice lacks. For P12 they are
    // 1,000 + 500 = 1,500 non-recurring and 500 + 0 = 500 recurring.
    EXPECT_EQ(monetary.header,
              (std::vector<std::string>{"", "Table Units:\r\nU.S. Dollars", "Type", "Name", "Material", "Installation",
                                        "Non-Recurring Sub Total", "Maintenance", "Operation", "Recurring Sub Total",
                                        "TOTAL"}));
    // P12, named as a new pipe is: 100 feet at $10 and $5 a foot, and $50 a year for ten years.
    EXPECT_EQ(texts(row(monetary, "P12")),
              (std::vector<std::string>{"o", "P12", "Pipe", "Pipe", "1,000", "500", "1,500", "500", "0", "500", "2,000"}));

    // An engineering objective shows the quantity column of its cost type alone.
    model.Files().OptimizationControl.ObjectiveCategory = kEngineeringParameter;
    // The objective and the cost settings are switched together, both to the engineering category
    // and to cost type 13, so that they describe the same quantity.
    model.Files().OptimizationControl.ObjectiveCostTypes[1] = 13;
    model.Files().CostSettings.CostDataType = kEngineeringParameter;
    model.Files().CostSettings.NumCostTypes = 1;
    model.Files().CostSettings.CostTypes[1] = 13;
    model.Files().CostOutputUnits = "None";
    const CostTable weight = FillCostReport(model, pipeOrder_, jctOrder_).table;
    // Five columns are the marker, the label, Type, Name and one quantity. The assertion guards
    // the iterator arithmetic and back() that follow. The quantity comes last, with no TOTAL after
    // it.
    ASSERT_EQ(weight.header.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(weight.header.begin() + 2, weight.header.end() - 1),
              (std::vector<std::string>{"Type", "Name"}));
    EXPECT_EQ(weight.header.back(), GetCostTypeName(13, 0));

    readOrder("0");
    model.Files().OptimizationControl.ObjectiveCategory = kMonetaryCost;
    model.Files().CostSettings.CostDataType = kMonetaryCost;
    model.Files().CostOutputUnits = "U.S. Dollars";
    EXPECT_EQ(FillCostReport(model, pipeOrder_, jctOrder_).table.header,
              (std::vector<std::string>{"", "Table Units:\r\nU.S. Dollars", "TOTAL"}));
}

// Output built without the window takes the window's tables cell for cell, header first, with the summary lines.
TEST_F(CostReportTest, TextOfTheReportAndSourceTablesIsTheWindowsTable) {
    CostOutputTexts costTexts{model};
    const CostReport report = FillCostReport(model, pipeOrder_, jctOrder_);
    SOLVMOD::RunState run;  // a run that left every pipe its own
    const SOLVMOD::OutputCostReport text = costTexts.CostReport(run.solveParts(), pipeOrder_, jctOrder_);
    // The text form carries the header as its row 0, so it has one row more than the table, and
    // table row r is found at r + 1.
    ASSERT_EQ(text.Table.Rows(), static_cast<int>(report.table.rows.size()) + 1);
    EXPECT_EQ(text.Table.Cells[0], report.table.header);
    for (size_t r = 0; r < report.table.rows.size(); ++r)
        EXPECT_EQ(text.Table.Cells[r + 1], texts(&report.table.rows[r])) << r;
    EXPECT_EQ(text.SummaryLines, report.summaryLines);
    const SOLVMOD::OutputTextTable pipes = costTexts.PipeCostTable(pipeOrder_);
    // Two rows are the header and P12; P13 is hidden from output and is not listed.
    ASSERT_EQ(pipes.Rows(), 2);
    EXPECT_EQ(pipes.Cells[1], (std::vector<std::string>{"12", "Pipe", "Costs", "Costs", "Costs", "", "", ""}));
    EXPECT_EQ(costTexts.JunctionCostTable(jctOrder_).Cells[1],
              (std::vector<std::string>{"4", "Branch", "Branch", "Costs", "", "", ""}));
    EXPECT_FALSE(costTexts.HasPipeConstraintSets());
    // A row shorter than the header reads as empty cells up to the header's width.
    CostTable shortRow;
    shortRow.header = {"A", "B", "C"};
    shortRow.rows.emplace_back().cells = {{"1"}};
    EXPECT_EQ(CostTableText(shortRow).Cells[1], (std::vector<std::string>{"1", "", ""}));
}

}  // namespace costreport

namespace costreport {

// The settings file's window of solver calls decides which calls write the file; by default none does.
TEST_F(CostReportTest, CostDebugFileOnlyWithinTheSettingsWindowOfSolverCalls) {
    testsupport::TempFolder folder("stravo-cost-debug-window");
    model.Document().ModelFilePath = (folder / "model.svx").string();
    model.Files().OptimizationControl.Level = 3;
    CostState().CostDebugFileCreated = false;
    // The settings are shared by the whole process, so they are copied here and written back at
    // the end.
    const INIControlsRecord saved = IOFILES::SettingsState().INIControls;
    for (int32_t calls = 0; calls < 5; ++calls) EXPECT_FALSE(WriteCostDebugFileForSolverCall(model, calls));
    // Calls outside the window must not even create an empty file.
    EXPECT_FALSE(std::filesystem::exists(folder / "CostDebug.csv"));
    IOFILES::SettingsState().INIControls.CostDebugStartIter = 2;
    IOFILES::SettingsState().INIControls.CostDebugEndIter = 3;
    std::vector<int32_t> written;
    for (int32_t calls = 0; calls < 5; ++calls)
        if (WriteCostDebugFileForSolverCall(model, calls)) written.push_back(calls);
    // The window counts solver calls from 1 while the argument counts from 0. Counter 1 is
    // therefore call 2 and counter 2 is call 3; counters 0, 3 and 4 fall outside 2 to 3.
    EXPECT_EQ(written, (std::vector<int32_t>{1, 2}));  // the 2nd and 3rd solver calls
    const std::string block = "Total Objective = ,1950\n1,P12,1500,1000,500\n1,J4,450,450,0\n";
    // The flag was lowered once, before the loop, so counter 1 starts the file and counter 2
    // appends to it.
    EXPECT_EQ(testsupport::readWholeFile(folder / "CostDebug.csv"), block + block);
    IOFILES::SettingsState().INIControls = saved;
    // The writes above raised the shared flag; lowering it lets the next write start a new file.
    CostState().CostDebugFileCreated = false;
    model.Document().ModelFilePath.clear();
}

}  // namespace costreport
