/*
 * The tests check how a pipe lists its data as grid rows and how it takes ticked rows over from a
 * template pipe. A listing test changes a few fields, calls EditGridRows and compares one group of
 * the result at a time. A copying test fills the template at position 0, calls apply for a
 * numbered target, then checks the return value, the target's fields and its error texts. How a
 * list or layer row is copied depends on program-wide remembered actions, so a test sets the
 * action it needs before the call. Materials, sizes and types come from a small catalog that the
 * fixture builds first.
 */
#include <gtest/gtest.h>

#include "model/pipes/PipeRefreshLinks.h"
#include "foundation/ScopedValue.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

namespace Id = PipeEditId;
namespace Kind = PipeEditKind;

// Brace lists fill this in the order id, label, value, kind, so reordering the fields would change
// the meaning of the expected tables below.
struct RowCase {
    int16_t id;
    std::string label, value;
    // Zero marks a row without an action text. Other kinds index the 14 remembered actions; the
    // highest kind in these tables, 13, is the last index of that array.
    int16_t kind;
};

// The data rows between a group heading and the next one.
std::vector<RowCase> section(const std::vector<PipeEditGridRow>& rows, const std::string& group) {
    // Stays empty when the group heading is missing, so an empty result does not tell a missing
    // group from a group without rows.
    std::vector<RowCase> found;
    bool inside = false;
    for (const PipeEditGridRow& row : rows) {
        // A heading both opens and closes: the wanted name turns collecting on, and the next
        // different heading turns it off. Rows ahead of the first heading are dropped, and
        // headings themselves are not returned.
        if (row.Group) inside = row.Name == group;
        else if (inside) found.push_back({row.Id, row.Name, row.Value, row.Kind});
    }
    return found;
}

void expectRows(const std::vector<RowCase>& actual, const std::vector<RowCase>& expected, const std::string& what) {
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, so the calling test goes on with its next statement.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The field checks do not stop the loop, so one run reports every differing field, with
        // the group name and the row position from 0.
        EXPECT_EQ(actual[i].id, expected[i].id) << what << " row " << i;
        EXPECT_EQ(actual[i].label, expected[i].label) << what << " row " << i;
        EXPECT_EQ(actual[i].value, expected[i].value) << what << " row " << i;
        EXPECT_EQ(actual[i].kind, expected[i].kind) << what << " row " << i;
    }
}

// Stands in for the range sets with a single set named "Range", which holds Steel in 6 inch STD.
// It lets a test reach the refusals that depend on set membership without loading real sets.
class OneSteelRangeSet : public PipeSizeRangeSets {
public:
    std::vector<PipeSizeRangeMember> members{{"6 inch", "STD", 0, 0, 0}};
    // Sets are numbered from 1, and 0 answers for a name that matches no set.
    int16_t FindPipeSizeRangeIndex(const std::string& name) const override { return name == "Range" ? 1 : 0; }
    bool IsSizeInPipeSizeRange(const std::string& material, const std::string& size, const std::string& type,
                               const std::string& setName) const override {
        // Set name and material are tested before the members, so Copper 6 inch STD is outside the
        // set although its size and type match the one member.
        if (setName != "Range" || material != "Steel") return false;
        for (const auto& m : members)
            if (m.Size == size && m.Type == type) return true;
        return false;
    }
    bool IsContinuous(int16_t) const override { return false; }
    int16_t Geometry(int16_t) const override { return 0; }
    int16_t NumMembers(int16_t) const override { return static_cast<int16_t>(members.size()); }
    // Members are numbered from 1: m = 1 reads members[0]. A caller must stay within 1 to
    // NumMembers, as nothing here checks the range.
    PipeSizeRangeMember Member(int16_t, int16_t m) const override { return members[m - 1]; }
    std::string Material(int16_t) const override { return "Steel"; }
    std::vector<std::string> CostDatabases(int16_t) const override { return {}; }
    void UniquePipeIndex(int16_t, int16_t, int16_t) override {}
};

// Gives each test the same starting point: two catalog materials, pipes 1 to 3 as equal Steel
// pipes, and a template at position 0 that equals them. A test then changes only what it is about.
class PipeGlobalEdit : public pipetest::PipeModelTest {
protected:
    // The remembered actions are program-wide: each test starts from and leaves the same ones.
    std::array<std::string, 14> savedActions_ = PipesState().PipeGlobalEditActions;
    // The copy was taken by the member initializer, before a constructor or test body could change
    // an action. Putting it back here also covers a test that ended early on a failed ASSERT.
    ~PipeGlobalEdit() override { PipesState().PipeGlobalEditActions = savedActions_; }
    PipeGlobalEdit() {
        // The inner diameters differ by size and by material, so a test can tell from ID alone
        // which catalog entry a pipe received. Copper has no 8 inch size, which the refusal tests
        // rely on.
        addMaterial("Steel", {{"6 inch", 6.065f}, {"8 inch", 7.981f}});
        addMaterial("Copper", {{"6 inch", 6.1f}});
        for (int16_t n = 1; n <= 3; ++n) catalogPipe(addPipe(n));
        // Position 0 gets a fresh pipe before the catalog values go in, so nothing already held
        // there reaches the targets through a copied row.
        pipeList.Pipes[0] = CPipe{};
        catalogPipe(pipeList.Pipes[0]);
    }
    void addMaterial(const std::string& name, const std::vector<std::pair<std::string, float>>& sizes) {
        // The new entry is added before the reference to it is taken, because growing the vector
        // later could move its elements and leave the reference dangling.
        PipesState().PipeMaterials.emplace_back();
        CPipeMaterial& material = PipesState().PipeMaterials.back();
        material.Name(name);
        for (const auto& [size, id] : sizes) {
            // AddNewSize and AddNewType return the numbers under which the new entries are then
            // looked up, so the diameter lands on the entry just made.
            const int16_t s = material.AddNewSize(size);
            const int16_t t = material.PipeSize(s).AddNewType("STD");
            material.PipeSize(s).PipeType(t).ID = id;
            material.PipeSize(s).PipeType(t).IDUnits = "inches";
        }
        // The count is one less than the vector's size. It has to be refreshed after each added
        // material, or the newest one would lie beyond the count.
        PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
    }
    // Sets the names and the diameter by hand to agree with the Steel entry in the catalog. The
    // one segment adds 100 feet, which the listing tests expect as the length.
    static void catalogPipe(CPipe& pipe) {
        pipe.Material = "Steel";
        pipe.Size = "6 inch";
        pipe.MaterialType = "STD";
        pipe.ID(6.065f);
        pipe.IDUnits("inches");
        pipe.LengthUnits("feet");
        pipe.AddLengthSegment(100, 0);
    }
    CPipe& templ() { return pipeList.Pipes[0]; }
    // The target takes its values from the template for the ticked rows. The tests expect 0 when
    // all went well and -1 when a message was recorded, even if part of the change was made. The
    // rows are a copy, so one list can serve several targets.
    int16_t apply(int16_t target, std::vector<PipeEditTickedRow> rows) {
        return pipeList.Pipes[target].CopyDataFromGridRows(pipeList, templ(), rows);
    }
    static std::vector<std::string> errors(const CPipe& pipe) { return pipe.ErrorList; }
};

// Pins the whole listing of a Steel pipe, group by group and in order. Adding, removing or moving
// a row in EditGridRows has to be matched in these tables.
TEST_F(PipeGlobalEdit, CatalogSteelPipeListsEveryRow) {
    CPipe& pipe = pipeList.Pipes[1];
    pipe.Name("Main");
    pipe.RoughnessDB("Standard");
    pipe.RoughnessUnits("inches");
    pipe.Roughness(0.0018f);
    pipe.CostMultUnits = "Percent";
    // Types and values are parallel lists: type 1 with 110 becomes the material multiplier "110%",
    // and type 0 with 90 the fittings multiplier "90%".
    pipe.CostMultTypes = {1, 0};
    pipe.CostMultValues = {110, 90};
    const auto rows = pipe.EditGridRows(pipeList);

    std::vector<std::string> groups;
    for (const auto& row : rows)
        if (row.Group) groups.push_back(row.Name);
    // Comparing whole lists checks the order of the groups too, and that a group appears once.
    EXPECT_EQ(groups, (std::vector<std::string>{"General Data", "Pipe Model", "Fittings & Losses", "Heat Transfer",
                                                "Design Alerts", "Optional", "Optimization", "Notes"}));
    expectRows(section(rows, "General Data"), {{1, "Name", "Main", 0}}, "general");
    expectRows(section(rows, "Pipe Model"),
               {{4, "Material", "Steel", 0},
                {5, "Nominal Size", "6 inch", 0},
                {6, "Type", "STD", 0},
                {8, "Geometry", "Cylindrical Pipe", 0},
                {7, "Length", "100 feet", 0},
                {104, "Scaling (ID Reduction)", "None", 0},
                {11, "Friction Data Set", "Standard", 0},
                {11, "Roughness", "0.0018 inches", 0}},
               "model");
    expectRows(section(rows, "Fittings & Losses"), {{13, "Fittings & Losses", "0", 0}}, "fittings");
    expectRows(section(rows, "Heat Transfer"),
               {{25, "Heat Transfer Model", "Adiabatic", 0}, {106, "Insulation Type", "None", 0}}, "heat");
    expectRows(section(rows, "Design Alerts"), {{52, "Design Alerts", "(none)", 4}}, "alerts");
    expectRows(section(rows, "Optional"),
               {{2, "Show on Workspace", "Number", 2},
                {3, "Special Condition", "None", 0},
                {28, "Initial Flow", "Unspecified", 1},
                {53, "Design Factor", "1", 0},
                {54, "Design Factor For Losses", "1", 0},
                {51, "Design Factor Heat Transfer", "1", 0},
                {12, "Number of Parallel Pipes", "1", 0},
                {75, "Pipe Color", "Workspace default", 0},
                {77, "Pipe Thickness", "Workspace default", 0}},
               "optional");
    expectRows(section(rows, "Optimization"),
               {{30, "Optimization Level", "None", 0},
                {32, "# Constraints", "0", 5},
                {110, "Zero Cost If Intitial", "No", 0},
                {34, "Cost Database", "All Connected", 13},
                {35, "Material Cost Multiplier", "110%", 0},
                {36, "Fittings/Losses Cost Multiplier", "90%", 0},
                {101, "Service Duration Start", "None", 0},
                {102, "Service Duration End", "None", 0}},
               "optimization");
    expectRows(section(rows, "Notes"), {{98, "Notes", "No Notes", 3}}, "notes");
    // The row name is attached to the check because the loop covers all groups, and a bare failure
    // would not say which row had the wrong action.
    for (const auto& row : rows)
        EXPECT_EQ(row.Action, row.Kind == 0 ? "" : "Replace With") << row.Name;
}

TEST_F(PipeGlobalEdit, UnspecifiedMaterialAndDuctListTheirDimensions) {
    CPipe& pipe = pipeList.Pipes[1];
    pipe.Material = "(Unspecified)";
    pipe.Size = "Custom";
    pipe.MaterialType = "Custom";
    // With this material the listing gains an Inner Diameter row, which the catalog Steel pipe
    // does not show. The diameter is still the 6.065 inches set by the fixture.
    expectRows(section(pipe.EditGridRows(pipeList), "Pipe Model"),
               {{4, "Material", "(Unspecified)", 0},
                {5, "Nominal Size", "Custom", 0},
                {6, "Type", "Custom", 0},
                {8, "Geometry", "Cylindrical Pipe", 0},
                {7, "Length", "100 feet", 0},
                {9, "Inner Diameter", "6.065 inches", 0},
                {104, "Scaling (ID Reduction)", "None", 0},
                {11, "Friction Data Set", "Unspecified", 0},
                {11, "Roughness", "Unspecified", 0}},
               "unspecified");

    // The second pipe shows the other layout: material "None" is displayed as "Unspecified", the
    // size and type rows disappear, and geometry 4 brings width and height rows in place of the
    // diameter.
    CPipe& duct = pipeList.Pipes[2];
    duct.Material = "None";
    duct.Geometry(4);
    // Units are given for the first dimension only. The width therefore reads "12 inches", while
    // the height row is expected as "Unspecified" although the second dimension is 6.
    duct.NonCylinderDimension1Units("inches");
    duct.NonCylinderDimension1(12);
    duct.NonCylinderDimension2(6);
    duct.ScalingFactor = 5;
    duct.RoughnessType(7);
    expectRows(section(duct.EditGridRows(pipeList), "Pipe Model"),
               {{4, "Material", "Unspecified", 0},
                {8, "Geometry", "Rectangular Duct", 0},
                {7, "Length", "100 feet", 0},
                {66, "Duct Width", "12 inches", 0},
                {67, "Duct Height", "Unspecified", 0},
                {104, "Scaling (ID Reduction)", "5%", 0},
                {11, "Friction Data Set", "Unspecified", 0},
                {11, "Roughness", "Frictionless", 0}},
               "duct");
}

// The same stored number 0.5 is shown under a different label and format for each friction model;
// models 8 and 9 show no value row at all.
TEST_F(PipeGlobalEdit, FrictionRowsByModelAndNegativeFittingsK) {
    struct Case {
        int16_t model;
        std::vector<RowCase> friction;
    } cases[] = {
        {1, {{11, "Roughness", "0.5 (Relative)", 0}}},
        {3, {{11, "C Hazen Williams", "0.5", 0}}},
        {4, {{11, "Friction Factor", "0.5", 0}}},
        {8, {}},
        {9, {}},
        {10, {{11, "Resistance", "0.5 inches", 0}}},
    };
    CPipe& pipe = pipeList.Pipes[1];
    pipe.RoughnessUnits("inches");
    for (const Case& c : cases) {
        // The model is set before the value, and both are set again in each round so that no case
        // depends on the one before it.
        pipe.RoughnessType(c.model);
        pipe.Roughness(0.5f);
        std::vector<RowCase> rows = section(pipe.EditGridRows(pipeList), "Pipe Model");
        // The seven rows are material, size, type, geometry, length, scaling and friction data
        // set. The erase needs at least that many, which holds while the pipe keeps its catalog
        // material.
        rows.erase(rows.begin(), rows.begin() + 7);  // through "Friction Data Set"
        expectRows(rows, c.friction, "model " + std::to_string(c.model));
    }
    // A negative total suppresses the row, whereas the untouched pipe in the first listing test
    // shows "0".
    pipe.Losses = -1;
    EXPECT_TRUE(section(pipe.EditGridRows(pipeList), "Fittings & Losses").empty());
}

// Under the convective model each of the six layers gets its own row and the Insulation Type row
// is absent. Under model 3 the layer rows give way to the heat flux and a short description of the
// first insulation.
TEST_F(PipeGlobalEdit, ConvectiveModelListsSixLayerRowsOthersTheInsulation) {
    CPipe& pipe = pipeList.Pipes[1];
    pipe.SetHeatTransferModel(2);
    pipe.SetAmbientTemperatureUnits("deg. F");
    pipe.SetAmbientTemperature(70);
    const auto rows = pipe.EditGridRows(pipeList);
    expectRows(section(rows, "Heat Transfer"),
               {{25, "Heat Transfer Model", "Convective Heat Transfer", 0},
                {26, "Ambient Temperature", "70 deg. F", 0},
                {70, "     Fluid Internal", "Replace Existing Fluid Internal Data", 7},
                {70, "     Pipe Wall", "Replace Existing Pipe Wall Data", 8},
                {70, "     Insulation #1", "Replace Existing Insulation #1 Data", 10},
                {70, "     Insulation #2", "Replace Existing Insulation #2 Data", 11},
                {70, "     Insulation #3", "Replace Existing Insulation #3 Data", 12},
                {70, "     External", "Replace Existing External Data", 9}},
               "convective");
    for (const auto& row : rows) {
        // The six layer rows share one Id and are told apart by their kind. Their action here is
        // "Replace All", unlike the "Replace With" of the list rows in the first listing test.
        if (row.Id == Id::Layer) {
            EXPECT_EQ(row.Action, "Replace All");
        }
    }

    pipe.SetHeatTransferModel(3);
    pipe.SetU_Units("Btu/hr-ft2");
    pipe.SetU(20);
    CHTResistance& insulation = pipe.HTResistance(HTLayerKind::Insulation1);
    // Applied is what turns the insulation rows on: the first listing test leaves the layer alone
    // and gets "None" as its insulation type.
    insulation.Applied = true;
    insulation.InternalResistanceFlag = true;
    // Source type 2 is worded as the insulation database and type 1, set further down, as the
    // material database; the source name follows in brackets.
    insulation.ConductivitySourceType = 2;
    insulation.ConductivitySourceName("Mineral Wool");
    insulation.Thickness(2);
    pipe.ThicknessUnits = "inches";
    expectRows(section(pipe.EditGridRows(pipeList), "Heat Transfer"),
               {{25, "Heat Transfer Model", "Constant Heat Flux", 0},
                {21, "Heat Flux", "20 Btu/hr-ft2", 0},
                {106, "Insulation Type", "Internal", 0},
                {107, "Data Source", "Insulation Database (Mineral Wool)", 0},
                {108, "Thickness", "2 inches", 0}},
               "heat flux");
    insulation.InternalResistanceFlag = false;
    insulation.ConductivitySourceType = 1;
    insulation.ConductivitySourceName("Steel");
    auto external = section(pipe.EditGridRows(pipeList), "Heat Transfer");
    // Five rows have become four: the Thickness row is gone for external insulation from the
    // material database. The size is asserted because the next checks index up to position 3.
    ASSERT_EQ(external.size(), 4u);
    EXPECT_EQ(external[2].value, "External");
    EXPECT_EQ(external[3].value, "Material Database (Steel)");
}

// Covers the texts that are put together from several fields: flag sums, counts with names, linked
// pipes and durations with units.
TEST_F(PipeGlobalEdit, OptionalAndOptimizationTexts) {
    CPipe& linked = pipeList.Pipes[2];
    linked.Name("Feed");
    CPipe& pipe = pipeList.Pipes[1];
    // The flags add up to 13 and give three words joined by commas. Flag 2 is left out, so "Name"
    // must not appear in the text.
    pipe.ShowNameNum = 1 | 4 | 8;
    pipe.SpecialCondition(1);
    pipe.AddDesignLimit(1, 0, 10, "psia");
    pipe.AddDesignLimit(2, 1, 5, "ft/sec");
    pipe.OptimizeFlag = 1;
    pipe.PipeSizeRangeName = "Range";
    pipe.LinkData = 2;
    pipe.AddConstraint("Velocity");
    pipe.CostDatabases = {"Costs A", "Costs B"};
    pipe.ServiceUnits = "years";
    pipe.ServiceStart = 2;
    pipe.Notes = "check";
    // With both lists empty the two multiplier rows disappear from the Optimization group, so the
    // expected table goes from Cost Database straight to the service rows.
    pipe.CostMultTypes.clear();
    pipe.CostMultValues.clear();
    auto rows = pipe.EditGridRows(pipeList);
    EXPECT_EQ(section(rows, "Design Alerts")[0].value, "( 2 defined )");
    EXPECT_EQ(section(rows, "Optional")[0].value, "Number, Size, Schedule");
    EXPECT_EQ(section(rows, "Optional")[1].value, "Closed");
    expectRows(section(rows, "Optimization"),
               {{30, "Optimization Level", "Dependent Design Case", 0},
                {31, "Pipe Range", "Range", 0},
                {33, "Dependent Link", "Pipe P2 (Feed)", 0},
                {32, "# Constraints", "1 (Velocity)", 5},
                {110, "Zero Cost If Intitial", "No", 0},
                {34, "Cost Database", "2 Selected", 13},
                {101, "Service Duration Start", "2 years", 0},
                {102, "Service Duration End", "None", 0}},
               "optimization");
    EXPECT_EQ(section(rows, "Notes")[0].value, "New Notes");

    // The label depends on flag and link together. Flag 1 with link 2 gave "Dependent Link" above,
    // but flag 1 with link 0 falls back to "Pipe Link". Link -1 is the basis pipe itself, and link
    // 9, which has no pipe here, is shown by number without a name.
    struct LinkCase {
        int16_t flag, link;
        std::string label, value;
    } links[] = {{5, -1, "Pipe Link", "Link Basis Pipe"}, {1, 0, "Pipe Link", "No Link"},
                 {5, 9, "Pipe Link", "Pipe P9"},          {5, 2, "Pipe Link", "Pipe P2 (Feed)"}};
    for (const LinkCase& c : links) {
        pipe.OptimizeFlag = c.flag;
        pipe.LinkData = c.link;
        const auto optimization = section(pipe.EditGridRows(pipeList), "Optimization");
        // Position 2 is the link row, after the optimization level and the pipe range, because the
        // pipe still has its range name.
        EXPECT_EQ(optimization[2].label, c.label) << c.value;
        EXPECT_EQ(optimization[2].value, c.value);
    }
    pipe.CostDatabases.clear();
    // Position 5 is the Cost Database row. An emptied list reads "None", while the pipe of the
    // first listing test, whose list was not touched, reads "All Connected".
    EXPECT_EQ(section(pipe.EditGridRows(pipeList), "Optimization")[5].value, "None");
}

// A pipe of another model names its linked pipe from that model's list, not from the model in use's.
TEST_F(PipeGlobalEdit, ALinkRowNamesThePipeOfTheListHanded) {
    // Both models have a pipe 2 with its own name. Reading the wrong list would give "Open Feed"
    // in place of "Held Feed".
    pipeList.Pipes[2].Name("Open Feed");
    const PipeListModuleState held = heldPipesWithALink();
    const auto optimization = section(held.Pipes[1].EditGridRows(held), "Optimization");
    ASSERT_GT(optimization.size(), 2u);
    EXPECT_EQ(optimization[2].value, "Pipe P2 (Held Feed)");
}

// Copying from another pipe shows that pipe's label items and notes, not those of the pipe at position 0.
TEST_F(PipeGlobalEdit, LabelAndNotesRowsDescribeTheListedPipe) {
    // The template gets no flags and no notes so that its texts would differ from those of pipe 2;
    // with equal values a mix-up would go unnoticed.
    templ().ShowNameNum = 0;
    templ().Notes = "";
    pipeList.Pipes[2].ShowNameNum = 2;
    pipeList.Pipes[2].Notes = "listed";
    const auto rows = pipeList.Pipes[2].EditGridRows(pipeList);
    EXPECT_EQ(section(rows, "Optional")[0].value, "Name");
    EXPECT_EQ(section(rows, "Notes")[0].value, "New Notes");
}

// Rows of kind 0 simply overwrite the target. The template's values all differ from the fixture's,
// so a row that was skipped shows up in the checks.
TEST_F(PipeGlobalEdit, SimpleRowsCarryTheTemplateValues) {
    CPipe& t = templ();
    t.Name("New");
    t.DesignFactor = 1.5f;
    t.NumParallelPipes(3);
    t.PipeColor = 255;
    t.ScalingFactor = 10;
    // The fixture has already put 100 feet on the template. Without clearing, it would carry three
    // segments instead of the two that add up to 20 + 30 = 50 meters.
    t.ClearAllLengthSegments();
    t.LengthUnits("meters");
    t.AddLengthSegment(20, 1);
    t.AddLengthSegment(30, 2);
    t.RoughnessType(3);
    t.Roughness(120);
    EXPECT_EQ(apply(1, {{Id::Name, 0}, {Id::DesignFactor, 0}, {Id::ParallelPipes, 0}, {Id::PipeColor, 0},
                        {Id::Scaling, 0}, {Id::Length, 0}, {Id::Friction, 0}}),
              0);
    const CPipe& p = pipeList.Pipes[1];
    EXPECT_EQ(p.Name(), "New");
    EXPECT_FLOAT_EQ(p.DesignFactor, 1.5f);
    EXPECT_EQ(p.NumParallelPipes(), 3);
    EXPECT_EQ(p.PipeColor, 255);
    EXPECT_FLOAT_EQ(p.ScalingFactor, 10);
    EXPECT_EQ(p.LengthUnits(), "meters");
    EXPECT_EQ(p.NumLengthSegments(), 2);
    EXPECT_FLOAT_EQ(p.LengthTotal(), 50);
    EXPECT_EQ(p.RoughnessType(), 3);
    EXPECT_FLOAT_EQ(p.Roughness(), 120);
    EXPECT_EQ(pipeList.Pipes[2].Name(), "Pipe");  // untouched pipe
}

// Walks through the actions Add, Update, Remove and Replace With. The blocks build on each other:
// each starts from the state the previous one left on pipe 1, so their order matters.
TEST_F(PipeGlobalEdit, ListActionsFollowTheRememberedActionOfTheKind) {
    CPipe& t = templ();
    t.InitialFlowUnits = "lbm/sec";
    t.InitialFlow = 5;
    t.Notes = "from template";
    t.AddDesignLimit(1, 1, 100, "psia");
    t.AddDesignLimit(3, 0, 2, "ft/sec");
    // Pipe 1 has values of its own and pipe 2 has none, so each action is seen on a filled and on
    // an empty target.
    pipeList.Pipes[1].InitialFlowUnits = "kg/sec";
    pipeList.Pipes[1].InitialFlow = 1;
    pipeList.Pipes[1].Notes = "own";
    pipeList.Pipes[1].AddDesignLimit(1, 0, 10, "psia");
    pipeList.Pipes[1].AddDesignLimit(7, 0, 1, "feet");

    PipesState().PipeGlobalEditActions[Kind::InitialFlow] = "Add";
    PipesState().PipeGlobalEditActions[Kind::Notes] = "Add";
    PipesState().PipeGlobalEditActions[Kind::DesignAlerts] = "Update";
    for (int16_t target : {1, 2})
        EXPECT_EQ(apply(target, {{Id::InitialFlow, Kind::InitialFlow}, {Id::Notes, Kind::Notes},
                                 {Id::DesignAlerts, Kind::DesignAlerts}}),
                  0);
    // Add does not overwrite an initial flow: pipe 1 keeps its 1 kg/sec, and pipe 2, which had
    // none, takes 5 lbm/sec.
    EXPECT_EQ(pipeList.Pipes[1].InitialFlowUnits, "kg/sec");
    EXPECT_DOUBLE_EQ(pipeList.Pipes[1].InitialFlow, 1);
    EXPECT_EQ(pipeList.Pipes[2].InitialFlowUnits, "lbm/sec");
    EXPECT_DOUBLE_EQ(pipeList.Pipes[2].InitialFlow, 5);
    // Added notes follow the pipe's own after two separator characters; pipe 2 had no notes and
    // gets no separator. The literal is split because the "f" of "from" is a hex digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ(pipeList.Pipes[1].Notes, std::string("own") + "\x15\x15" + "from template");
    EXPECT_EQ(pipeList.Pipes[2].Notes, "from template");
    // Update changes alerts whose parameter the target already has and adds none. Parameter 1
    // takes the template's maximum of 100, parameter 7 stays, and the template's parameter 3 is
    // not brought in. Pipe 2 had no alerts and still has none.
    ASSERT_EQ(pipeList.Pipes[1].NumDesignLimits(), 2);
    EXPECT_EQ(pipeList.Pipes[1].DesignLimit(1)->MinMax, 1);
    EXPECT_FLOAT_EQ(pipeList.Pipes[1].DesignLimit(1)->Value, 100);
    EXPECT_EQ(pipeList.Pipes[1].DesignLimit(2)->Parameter, 7);
    EXPECT_EQ(pipeList.Pipes[2].NumDesignLimits(), 0);

    PipesState().PipeGlobalEditActions[Kind::DesignAlerts] = "Remove";
    apply(1, {{Id::DesignAlerts, Kind::DesignAlerts}});
    // Remove goes by parameter: the template lists 1 and 3, so pipe 1 loses its alert for 1 and
    // keeps 7.
    ASSERT_EQ(pipeList.Pipes[1].NumDesignLimits(), 1);
    EXPECT_EQ(pipeList.Pipes[1].DesignLimit(1)->Parameter, 7);
    PipesState().PipeGlobalEditActions[Kind::DesignAlerts] = "Replace With";
    apply(1, {{Id::DesignAlerts, Kind::DesignAlerts}});
    EXPECT_EQ(pipeList.Pipes[1].NumDesignLimits(), 2);

    t.ShowNameNum = 2 | 8;
    pipeList.Pipes[1].ShowNameNum = 1 | 2;
    PipesState().PipeGlobalEditActions[Kind::ShowOnWorkspace] = "Add";
    apply(1, {{Id::ShowOnWorkspace, Kind::ShowOnWorkspace}});
    // Add joins the flags: 3 with 10 gives 11. Remove then clears the template's flags, and 11
    // without 10 leaves 1.
    EXPECT_EQ(pipeList.Pipes[1].ShowNameNum, 1 | 2 | 8);
    PipesState().PipeGlobalEditActions[Kind::ShowOnWorkspace] = "Remove";
    apply(1, {{Id::ShowOnWorkspace, Kind::ShowOnWorkspace}});
    EXPECT_EQ(pipeList.Pipes[1].ShowNameNum, 1);

    t.CostDatabases = {"A", "B"};
    pipeList.Pipes[1].CostDatabases = {"B", "C"};
    PipesState().PipeGlobalEditActions[Kind::CostDatabase] = "Add";
    apply(1, {{Id::CostDatabase, Kind::CostDatabase}});
    // Only "A" is appended, since "B" is already there, and the pipe's own order is kept. Remove
    // afterwards takes out "A" and "B" and leaves "C".
    EXPECT_EQ(pipeList.Pipes[1].CostDatabases, (std::vector<std::string>{"B", "C", "A"}));
    PipesState().PipeGlobalEditActions[Kind::CostDatabase] = "Remove";
    apply(1, {{Id::CostDatabase, Kind::CostDatabase}});
    EXPECT_EQ(pipeList.Pipes[1].CostDatabases, (std::vector<std::string>{"C"}));

    t.ConstraintNames = {"V1"};
    pipeList.Pipes[1].ConstraintNames = {"V0"};
    PipesState().PipeGlobalEditActions[Kind::Constraints] = "Replace With";
    apply(1, {{Id::Constraints, Kind::Constraints}});
    EXPECT_EQ(pipeList.Pipes[1].ConstraintNames, (std::vector<std::string>{"V1"}));
}

// One unit covers all of a pipe's multipliers, so taking a single one from the template means
// converting the others as well, or 1.1 would be read as 1.1 percent.
TEST_F(PipeGlobalEdit, CostMultipliersConvertUnitsAndTheFittingsMultiplierIsApplied) {
    CPipe& t = templ();
    t.CostMultUnits = "Percent";
    t.CostMultTypes = {0, 1, 2};
    t.CostMultValues = {150, 120, 80};
    CPipe& p = pipeList.Pipes[1];
    p.CostMultUnits = "Fraction";
    // The target's types are in another order than the template's, so values must be matched by
    // type and not by position.
    p.CostMultTypes = {1, 0, 3};
    p.CostMultValues = {1.1f, 0.5f, 2};
    EXPECT_EQ(apply(1, {{Id::FittingsCostMult, 0}}), 0);
    EXPECT_EQ(p.CostMultUnits, "Percent");
    ASSERT_EQ(p.CostMultValues.size(), 3u);
    // 1.1 becomes 110 and 2 becomes 200 by the unit change alone. Type 0 at the second position
    // takes the template's 150 and not a converted 0.5.
    EXPECT_NEAR(p.CostMultValues[0], 110, 1e-3);
    EXPECT_NEAR(p.CostMultValues[1], 150, 1e-3);
    EXPECT_NEAR(p.CostMultValues[2], 200, 1e-3);
    apply(1, {{Id::MaterialCostMult, 0}, {Id::MaintenanceCostMult, 0}});
    EXPECT_NEAR(p.CostMultValues[0], 120, 1e-3);
    EXPECT_NEAR(p.CostMultValues[2], 100, 1e-3);  // absent in the template: 100 %
}

// Start and end share one unit. Ticking only the start switches the pipe to days, and its end of 2
// years has to become 2 x 365 = 730 days to mean the same time.
TEST_F(PipeGlobalEdit, ServiceRowsConvertTheOtherEnd) {
    CPipe& t = templ();
    t.ServiceUnits = "days";
    t.ServiceStart = 6;
    CPipe& p = pipeList.Pipes[1];
    p.ServiceUnits = "years";
    p.ServiceEnd = 2;
    apply(1, {{Id::ServiceStart, 0}});
    EXPECT_EQ(p.ServiceUnits, "days");
    EXPECT_FLOAT_EQ(p.ServiceStart, 6);
    EXPECT_NEAR(p.ServiceEnd, 730, 0.01);
}

// A change of material, size or type is looked up as a combination first. If the catalog has it,
// the diameter follows; if not, the names stay as they were and a message is recorded.
TEST_F(PipeGlobalEdit, MaterialSizeAndTypeGoThroughTheCatalog) {
    templ().Size = "8 inch";
    EXPECT_EQ(apply(1, {{Id::Size, 0}}), 0);
    // Pipe 1 stays at 8 inch from here on, which the Copper refusal further down needs.
    EXPECT_EQ(pipeList.Pipes[1].Size, "8 inch");
    EXPECT_FLOAT_EQ(pipeList.Pipes[1].ID(), 7.981f);

    templ().Size = "10 inch";
    EXPECT_EQ(apply(2, {{Id::Size, 0}}), -1);
    const std::string message = "Pipe 2, Steel / 10 inch / STD is not available. MST data not changed.";
    EXPECT_EQ(errors(pipeList.Pipes[2]), std::vector<std::string>{message});
    EXPECT_EQ(pipeList.Pipes[2].GetErrorString(), message);
    EXPECT_EQ(pipeList.Pipes[2].Size, "6 inch");

    // Copper exists only in 6 inch: material alone is taken with the target's own size and type.
    templ().Material = "Copper";
    templ().Size = "6 inch";
    EXPECT_EQ(apply(3, {{Id::Material, 0}}), 0);
    EXPECT_EQ(pipeList.Pipes[3].Material, "Copper");
    // Pipe 1 would become Copper 8 inch STD, which the catalog lacks, while pipe 3 with its 6 inch
    // could take Copper.
    EXPECT_EQ(apply(1, {{Id::Material, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[1]),
              std::vector<std::string>{"Pipe 1, Copper / 8 inch / STD is not available. MST data not changed."});
    EXPECT_EQ(pipeList.Pipes[1].Material, "Steel");

    // Geometry and diameter rows change only a pipe without a material.
    templ().Material = "None";
    templ().Geometry(4);
    // While pipe 2 is still Steel the ticked rows leave its geometry at 0. The same two rows take
    // effect once its material is "None".
    apply(2, {{Id::Geometry, 0}, {Id::DuctWidth, 0}});
    EXPECT_EQ(pipeList.Pipes[2].Geometry(), 0);
    pipeList.Pipes[2].Material = "None";
    templ().NonCylinderDimension1Units("inches");
    templ().NonCylinderDimension1(10);
    apply(2, {{Id::Geometry, 0}, {Id::DuctWidth, 0}});
    EXPECT_EQ(pipeList.Pipes[2].Geometry(), 4);
    EXPECT_FLOAT_EQ(pipeList.Pipes[2].NonCylinderDimension1(), 10);
}

// Each pipe meets a different outcome: pipe 1 keeps its old material, pipe 2 is moved to a member
// of the new set, and pipe 3 loses the set name. All three calls return -1, although pipe 2 was
// changed.
TEST_F(PipeGlobalEdit, RangeSetMessages) {
    OneSteelRangeSet sets;
    // The sets object is declared first so that it outlives this scope object; locals are
    // destroyed in reverse order, and the pipe list holds its address in between.
    const ScopedValue<PipeSizeRangeSets*> scope(pipeList.RangeSets, &sets);
    for (int16_t n = 1; n <= 3; ++n) pipeList.Pipes[n].OptimizeFlag = 5;

    // Material into a set that lacks it: refused and restored.
    pipeList.Pipes[1].PipeSizeRangeName = "Range";
    // Copper 6 inch STD exists in the catalog, so the refusal below comes from the range set and
    // not from the lookup.
    templ().Material = "Copper";
    EXPECT_EQ(apply(1, {{Id::Material, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[1]), std::vector<std::string>{"Pipe 1, 'Copper 6 inch STD' is not part of Pipe Range "
                                                         "Set 'Range'. Material and diameter changes not made."});
    EXPECT_EQ(pipeList.Pipes[1].Material, "Steel");

    // A new set that lacks the pipe's material: its first member is assigned.
    pipeList.Pipes[2].Material = "Copper";
    // The diameter is set to match Copper, so the 6.065 checked later proves that it was looked up
    // again for the assigned Steel member.
    pipeList.Pipes[2].ID(6.1f);
    templ().PipeSizeRangeName = "Range";
    EXPECT_EQ(apply(2, {{Id::PipeRange, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[2]), std::vector<std::string>{"Pipe 2, 'Copper 6 inch STD' is not part of Pipe Range Set "
                                                         "'Range'. Alternate material and diameter was assigned."});
    EXPECT_EQ(pipeList.Pipes[2].Material, "Steel");
    EXPECT_EQ(pipeList.Pipes[2].PipeSizeRangeName, "Range");
    EXPECT_FLOAT_EQ(pipeList.Pipes[2].ID(), 6.065f);

    // A set name that names no set.
    templ().PipeSizeRangeName = "Nope";
    EXPECT_EQ(apply(3, {{Id::PipeRange, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[3]), std::vector<std::string>{"Pipe 3, error setting Pipe Range Set to 'Nope'. Pipe Range "
                                                         "Set was set back to 'None'."});
    EXPECT_EQ(pipeList.Pipes[3].PipeSizeRangeName, "None");
    EXPECT_EQ(pipeList.Pipes[3].Material, "Steel");  // the names are not left at the template's
}

// Reports an internal lining 1 foot thick for any pipe, far more than the 6.065 inch diameter can
// hold. The other hooks do nothing, so the thickness is the only effect.
class ThickLining : public PipeWallLayersRefresh {
public:
    bool InternalLayersApplied(const CPipe&) const override { return true; }
    double InternalLayerThicknessFeet(const CPipe&) const override { return 1.0; }
    void ApplyCatalogInsulation(CPipe&, int32_t) override {}
    void UpdateWallThicknessFromCatalog(CPipe&) override {}
    void RecomputeConvectionCoefficients(CPipe&) override {}
};

TEST_F(PipeGlobalEdit, InternalInsulationThickerThanThePipeIsReported) {
    ThickLining lining;
    PipeWallLayersRefreshLink::Scoped scope(&lining);
    // Only the name is ticked, yet the call fails: the lining is checked whichever rows are
    // chosen.
    EXPECT_EQ(apply(1, {{Id::Name, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[1]), std::vector<std::string>{
                                    "Pipe 1 internal insulation thickness is greater than the internal pipe dimensions."});
}

// Makes the template convective with six layers whose values are derived from the slot number.
// Slot 3, for example, has coefficient 30, thickness 3 mm, conductivity 1.5 and area ratio 4, so a
// checked value tells which layer it came from.
class PipeGlobalEditHeat : public PipeGlobalEdit {
protected:
    PipeGlobalEditHeat() {
        CPipe& t = templ();
        t.SetHeatTransferModel(2);
        t.SetU_Units("W/m2-K");
        t.ThicknessUnits = "mm";
        t.ConductivityUnits = "W/m-K";
        for (int16_t slot = 1; slot <= 6; ++slot) {
            CHTResistance& layer = t.HTResistance(slot);
            layer.Applied = true;
            layer.ConvectionCoeff = 10.0f * slot;
            layer.Thickness(static_cast<float>(slot));
            layer.ThicknessUnits("mm");
            layer.Conductivity = 0.5f * slot;
            layer.HTAreaRatio = 1.0f + slot;
        }
    }
};

TEST_F(PipeGlobalEditHeat, RefusalsAreRecordedWordForWord) {
    // Each target gets a model that does not fit the row it will be sent: flux for the ambient
    // temperature, adiabatic for flux and layers, and no material for the insulation.
    pipeList.Pipes[1].SetHeatTransferModel(3);
    pipeList.Pipes[2].SetHeatTransferModel(0);
    pipeList.Pipes[3].SetHeatTransferModel(1);
    pipeList.Pipes[3].Material = "None";
    templ().HTResistance(HTLayerKind::Insulation1).ConductivitySourceType = 1;

    EXPECT_EQ(apply(1, {{Id::AmbientTemperature, 0}}), -1);
    // Both rows are refused and both messages are kept in row order, so the first refusal does not
    // stop the rest of the list.
    EXPECT_EQ(apply(2, {{Id::HeatFlux, 0}, {Id::Layer, Kind::PipeWall}}), -1);
    EXPECT_EQ(apply(3, {{Id::InsulationType, 0}}), -1);
    EXPECT_EQ(errors(pipeList.Pipes[1]), std::vector<std::string>{"Pipe 1, Ambient Temperature changes were not applied because "
                                                         "neither the Isothermal nor Convective heat transfer models "
                                                         "were set."});
    EXPECT_EQ(errors(pipeList.Pipes[2]),
              (std::vector<std::string>{"Pipe 2, Heat flux changes were not applied because the Constant Heat Flux "
                                        "heat transfer model was not set.",
                                        "Pipe 2, Heat transfer resistance data changes were not applied because the "
                                        "Convective heat transfer model was not set."}));
    EXPECT_EQ(errors(pipeList.Pipes[3]), std::vector<std::string>{"Pipe 3, Insulation data changes were not applied because the "
                                                         "pipe has no material defined."});
    // A refused row leaves the target alone: the model is unchanged and the template's insulation
    // was not switched on.
    EXPECT_EQ(pipeList.Pipes[3].HeatTransferModel, 1);
    EXPECT_FALSE(pipeList.Pipes[3].HTResistance(HTLayerKind::Insulation1).Applied);

    // An adiabatic target still takes the ambient temperature.
    templ().SetAmbientTemperatureUnits("deg. C");
    templ().SetAmbientTemperature(40);
    EXPECT_EQ(apply(2, {{Id::AmbientTemperature, 0}}), 0);
    EXPECT_FLOAT_EQ(pipeList.Pipes[2].AmbientTemperature, 40);
    EXPECT_EQ(pipeList.Pipes[2].AmbientTemperatureUnits, "deg. C");
}

TEST_F(PipeGlobalEditHeat, ModelRowBringsAllLayersBeforeTheLayerRow) {
    // This action copies just the area ratio, so the thicknesses checked below must have come with
    // the model row.
    PipesState().PipeGlobalEditActions[Kind::PipeWall] = "HT Area Ratio";
    // The target starts adiabatic, where a layer row by itself is refused. The result of 0 shows
    // that the model row had already made it convective.
    EXPECT_EQ(apply(1, {{Id::HeatTransferModel, 0}, {Id::Layer, Kind::PipeWall}}), 0);
    const CPipe& p = pipeList.Pipes[1];
    EXPECT_EQ(p.HeatTransferModel, 2);
    EXPECT_EQ(p.U_Units, "W/m2-K");
    EXPECT_EQ(p.ThicknessUnits, "mm");
    EXPECT_EQ(p.ConductivityUnits, "W/m-K");
    // Slots 2 to 5 are the wall and the three insulations, which have a thickness; slots 1 and 6
    // are the convection sides and are checked by their coefficients, 10 and 60.
    for (int16_t slot = 2; slot <= 5; ++slot) EXPECT_FLOAT_EQ(p.HTResistance(slot).Thickness(), slot);
    EXPECT_FLOAT_EQ(p.HTResistance(1).ConvectionCoeff, 10);
    EXPECT_FLOAT_EQ(p.HTResistance(6).ConvectionCoeff, 60);
}

// Add treats the insulations as a group: if the first one is in use, the second and third are not
// added either, and the call still returns 0.
TEST_F(PipeGlobalEditHeat, InsulationAddOnAnAppliedFirstLayerBlocksTheOthers) {
    for (int16_t target : {1, 2}) {
        CPipe& p = pipeList.Pipes[target];
        p.SetHeatTransferModel(2);
        // The unit equals the template's, so the thickness of 9 set below is not altered by a
        // conversion.
        p.ThicknessUnits = "mm";
    }
    pipeList.Pipes[1].HTResistance(HTLayerKind::Insulation1).Applied = true;
    pipeList.Pipes[1].HTResistance(HTLayerKind::Insulation1).Thickness(9);
    for (int16_t kind : {Kind::Insulation1, Kind::Insulation2, Kind::Insulation3}) PipesState().PipeGlobalEditActions[kind] = "Add";
    const std::vector<PipeEditTickedRow> rows{
        {Id::Layer, Kind::Insulation1}, {Id::Layer, Kind::Insulation2}, {Id::Layer, Kind::Insulation3}};
    EXPECT_EQ(apply(1, rows), 0);
    EXPECT_EQ(apply(2, rows), 0);
    EXPECT_FLOAT_EQ(pipeList.Pipes[1].HTResistance(HTLayerKind::Insulation1).Thickness(), 9);
    EXPECT_FLOAT_EQ(pipeList.Pipes[1].HTResistance(HTLayerKind::Insulation2).Thickness(), 0);
    EXPECT_FLOAT_EQ(pipeList.Pipes[1].HTResistance(HTLayerKind::Insulation3).Thickness(), 0);
    for (int16_t slot : {HTLayerKind::Insulation1, HTLayerKind::Insulation2, HTLayerKind::Insulation3})
        EXPECT_FLOAT_EQ(pipeList.Pipes[2].HTResistance(slot).Thickness(), slot);
}

// Thickness and conductivity units are shared by all layers of a pipe. Replacing the wall brings
// in the template's units, so the layers that are not replaced must be converted to keep their
// meaning.
TEST_F(PipeGlobalEditHeat, WallReplaceAllConvertsTheOtherLayersIntoTheTemplateUnits) {
    CPipe& p = pipeList.Pipes[1];
    p.SetHeatTransferModel(2);
    p.SetThicknessUnits("inches");
    p.ConductivityUnits = "Btu/hr-ft-R";
    CHTResistance& user = p.HTResistance(HTLayerKind::Insulation1);
    user.Thickness(1);
    user.Conductivity = 1;
    CHTResistance& database = p.HTResistance(HTLayerKind::Insulation2);
    database.Thickness(2);
    // Marks this layer's conductivity as coming from the insulation database, in contrast to the
    // layer above, whose value was typed in.
    database.ConductivitySourceType = 2;
    database.Conductivity = 1;
    PipesState().PipeGlobalEditActions[Kind::PipeWall] = "Replace All";
    EXPECT_EQ(apply(1, {{Id::Layer, Kind::PipeWall}}), 0);
    EXPECT_EQ(p.ThicknessUnits, "mm");
    EXPECT_EQ(p.HTResistance(HTLayerKind::Insulation1).ThicknessUnits(), "mm");
    EXPECT_FLOAT_EQ(p.HTResistance(HTLayerKind::PipeWall).Thickness(), 2);
    // 1 inch becomes 25.4 mm and 2 inches become 50.8 mm; thickness is converted for both layers,
    // whatever the source of their conductivity.
    EXPECT_NEAR(p.HTResistance(HTLayerKind::Insulation1).Thickness(), 25.4, 1e-3);
    EXPECT_NEAR(p.HTResistance(HTLayerKind::Insulation2).Thickness(), 50.8, 1e-3);
    EXPECT_EQ(p.ConductivityUnits, "W/m-K");
    // 1 Btu/hr-ft-R is about 1.7307 W/m-K. The database layer checked next keeps its 1, because
    // only the typed-in value is converted.
    EXPECT_NEAR(p.HTResistance(HTLayerKind::Insulation1).Conductivity, 1 / (0.94781712 * 3.6 / (3.28084 * 1.8)), 1e-4);
    EXPECT_FLOAT_EQ(p.HTResistance(HTLayerKind::Insulation2).Conductivity, 1);
}

TEST_F(PipeGlobalEditHeat, ExternalReplaceAllKeepsAComputedInternalCoefficient) {
    CPipe& p = pipeList.Pipes[1];
    p.SetHeatTransferModel(2);
    p.SetU_Units("Btu/hr-ft2-R");
    // The value -1 is a marker for a computed coefficient and not a quantity. Converting it with
    // the units would give about -5.678 and lose the marker.
    p.HTResistance(HTLayerKind::InternalConvection).ConvectionCoeff = -1;
    PipesState().PipeGlobalEditActions[Kind::External] = "Replace All";
    EXPECT_EQ(apply(1, {{Id::Layer, Kind::External}}), 0);
    EXPECT_EQ(p.U_Units, "W/m2-K");
    EXPECT_FLOAT_EQ(p.HTResistance(HTLayerKind::InternalConvection).ConvectionCoeff, -1);
    EXPECT_FLOAT_EQ(p.HTResistance(HTLayerKind::ExternalConvection).ConvectionCoeff, 60);

    // A user internal coefficient follows the unit change.
    CPipe& q = pipeList.Pipes[2];
    q.SetHeatTransferModel(2);
    q.SetU_Units("Btu/hr-ft2-R");
    q.HTResistance(HTLayerKind::InternalConvection).ConvectionCoeff = 1;
    apply(2, {{Id::Layer, Kind::External}});
    // 1 Btu/hr-ft2-R is about 5.678 W/m2-K; the divisor holds 2 x 0.94781712, which is 3.6 x
    // 0.94781712 over 1.8.
    EXPECT_NEAR(q.HTResistance(HTLayerKind::InternalConvection).ConvectionCoeff, 3.28084 * 3.28084 / (2 * 0.94781712), 1e-3);
}

// An action can copy a single property of a layer. Each check of a copied value is meant to go
// with the rest of that layer staying as it was.
TEST_F(PipeGlobalEditHeat, PartialLayerActions) {
    CPipe& p = pipeList.Pipes[1];
    p.SetHeatTransferModel(2);
    // The units already agree with the template's, so the copied numbers can be compared without
    // conversion.
    p.ThicknessUnits = "mm";
    p.ConductivityUnits = "W/m-K";
    // Switching every layer off first lets the later checks tell whether an action also copied the
    // Applied flag.
    for (int16_t slot = 1; slot <= 6; ++slot) p.HTResistance(slot).Applied = false;
    struct Case {
        std::string action;
        int16_t kind, slot;
    } cases[] = {{"Thickness", Kind::Insulation2, 4},       {"Conductivity Data", Kind::PipeWall, 2},
                 {"HT Area Ratio", Kind::External, 6},      {"Convection Data", Kind::FluidInternal, 1},
                 {"Data Application", Kind::Insulation3, 5}};
    // Actions are remembered per kind, so five layers can each follow a different action within
    // one call.
    for (const Case& c : cases) PipesState().PipeGlobalEditActions[c.kind] = c.action;
    std::vector<PipeEditTickedRow> rows;
    for (const Case& c : cases) rows.push_back({Id::Layer, c.kind});
    EXPECT_EQ(apply(1, rows), 0);
    EXPECT_FLOAT_EQ(p.HTResistance(4).Thickness(), 4);
    // Copying the thickness does not switch the layer on; that takes the "Data Application"
    // action, which in turn leaves the thickness of slot 5 at 0.
    EXPECT_FALSE(p.HTResistance(4).Applied);
    EXPECT_FLOAT_EQ(p.HTResistance(2).Conductivity, 1);
    EXPECT_FLOAT_EQ(p.HTResistance(2).Thickness(), 0);
    // The ratio of slot 6 is 1 + 6 = 7, while its coefficient stays 0 and not the template's 60.
    EXPECT_FLOAT_EQ(p.HTResistance(6).HTAreaRatio, 7);
    EXPECT_FLOAT_EQ(p.HTResistance(6).ConvectionCoeff, 0);
    EXPECT_FLOAT_EQ(p.HTResistance(1).ConvectionCoeff, 10);
    EXPECT_TRUE(p.HTResistance(5).Applied);
    EXPECT_FLOAT_EQ(p.HTResistance(5).Thickness(), 0);
}

}  // namespace
