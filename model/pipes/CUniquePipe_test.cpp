/*
 * Checks the grouping of pipes against a small catalog built in memory. The UniquePipes fixture
 * fills PipesState with three materials and offers steelPipe to add pipes to the model's list;
 * SteelSet stands in for the optimizer's range sets and CostOf for a cost item. The first tests
 * call groups directly, the later ones run RebuildUniquePipes and read the results from the
 * groups, the pipes and SteelSet's record. Group positions depend on the order in which pipes and
 * set members are added, so reordering the setup changes the expected numbers.
 */
#include "model/pipes/CUniquePipe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/ScopedValue.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/ThermalProperties.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

// Carries an amount beside the ID, so a test can tell which of two items with the same cost ID a
// group holds.
class CostOf : public CCostItem {
public:
    CostOf(int32_t id, double amount) : amount(amount), id_(id) {}
    int32_t CostID() const override { return id_; }
    const double amount;

private:
    int32_t id_;
};

// One set: steel 6 and 8 inch, schedule 40, priced from "Set Costs".
class SteelSet : public PipeSizeRangeSets {
public:
    // Each call to UniquePipeIndex as set, member and group position, in call order.
    std::vector<std::tuple<int16_t, int16_t, int16_t>> recorded;
    // The one known name is set 1; 0 tells the rebuild that a pipe is on no set.
    int16_t FindPipeSizeRangeIndex(const std::string& name) const override { return name == "Steel Set" ? 1 : 0; }
    bool IsSizeInPipeSizeRange(const std::string&, const std::string&, const std::string&,
                               const std::string&) const override {
        return true;
    }
    bool IsContinuous(int16_t) const override { return false; }
    int16_t Geometry(int16_t) const override { return 0; }
    int16_t NumMembers(int16_t) const override { return 2; }
    PipeSizeRangeMember Member(int16_t, int16_t m) const override {
        // Both sizes exist in the fixture's steel, so the members get the real keys M1S1T1 and
        // M1S2T1.
        return {m == 1 ? "6 inch" : "8 inch", "Sch 40", 0, 0, 0};
    }
    std::string Material(int16_t) const override { return "Steel"; }
    std::vector<std::string> CostDatabases(int16_t) const override { return {"Set Costs"}; }
    void UniquePipeIndex(int16_t set, int16_t member, int16_t unique) override {
        recorded.emplace_back(set, member, unique);
    }
};

// The order of the materials matters: Steel comes first, which is why its keys begin with M1 in
// the tests.
class UniquePipes : public pipetest::PipeModelTest {
protected:
    UniquePipes() {
        CThermalProperties density(5);
        density.PropertyUnits(ThermalProperty::Density, "lbm/ft3");
        density.CurveFitConstant(ThermalProperty::Density, 0, 490);
        const std::string properties = "1," + density.BuildThermalFields();

        // 6-inch and 8-inch schedule 40 steel, OD 6.625 in and 8.625 in, wall 0.280 in and 0.322 in
        // (ASME B36.10M dimensions); carbon steel density 490 lbm/ft3.
        CPipeMaterial& steel = addMaterial("Steel", 0, properties);
        addType(steel, "6 inch", 6.065f, 0.28f);
        addType(steel, "8 inch", 7.981f, 0.322f);
        CPipeMaterial& duct = addMaterial("Duct", 4, properties);
        // Sizes and types are reached by the positions that AddNewSize and AddNewType return.
        const int16_t s = duct.AddNewSize("2 x 1");
        CPipeType& type = duct.PipeSize(s).PipeType(duct.PipeSize(s).AddNewType("Sheet"));
        type.NonCylinder1 = 2;
        type.NonCylinder1Units = "feet";
        type.NonCylinder2 = 1;
        type.NonCylinder2Units = "feet";
        type.WallThicknessUnits("feet");
        type.WallThickness(0.01f);
        // The same pipe as the 6 inch steel but with no property text, so only the missing density
        // can make its mass 0.
        CPipeMaterial& bare = addMaterial("Bare", 0, "");
        addType(bare, "6 inch", 6.065f, 0.28f);
    }
    // The reference returned points into the catalog's vector, so a material must be filled in
    // before the next one is added.
    CPipeMaterial& addMaterial(const std::string& name, int16_t geometry, const std::string& properties) {
        PipesState().PipeMaterials.emplace_back();
        // Slot 0 is not counted, so the number is also the position of the material just added.
        PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
        CPipeMaterial& material = PipesState().PipeMaterials.back();
        material.Name(name);
        material.Geometry = geometry;
        material.PhysicalPropertiesText = properties;
        return material;
    }
    static void addType(CPipeMaterial& material, const std::string& size, float id, float wall) {
        const int16_t s = material.AddNewSize(size);
        CPipeType& type = material.PipeSize(s).PipeType(material.PipeSize(s).AddNewType("Sch 40"));
        type.ID = id;
        type.IDUnits = "inches";
        type.WallThicknessUnits("inches");
        type.WallThickness(wall);
    }
    // The groups of the fixture's pipes, a piece of the test's own.
    CUniquePipeManager groups;
    // Gives the pipe names that match the catalog exactly; the databases are its own and join the
    // group when the pipe is added.
    CPipe& steelPipe(int16_t number, std::vector<std::string> databases, const std::string& size = "6 inch") {
        CPipe& pipe = addPipe(number);
        pipe.Material = "Steel";
        pipe.Size = size;
        pipe.MaterialType = "Sch 40";
        pipe.CostDatabases = std::move(databases);
        return pipe;
    }
};

TEST_F(UniquePipes, WallMassPerFoot) {
    CUniquePipe unique;
    unique.SetMassValue("Steel", "6 inch", "Sch 40");
    const double od = 6.625, id = 6.065;
    // The same ring area worked from the outside diameter; dividing by 144 turns square inches
    // into square feet.
    const double published = 3.14159265 / 4 * (od * od - id * id) / 144 * 490;
    EXPECT_NEAR(unique.LbmMassPerFt, 18.99, 0.005);
    EXPECT_NEAR(unique.LbmMassPerFt, published, 0.005);
    unique.SetMassValue("Duct", "2 x 1", "Sheet");
    // The duct's wall area of 0.0604 square feet times 490 lbm/ft3.
    EXPECT_NEAR(unique.LbmMassPerFt, 29.596, 1e-3);
    // The object still holds the duct's 29.596 here, so this also shows that an old mass does not
    // survive.
    unique.SetMassValue("Bare", "6 inch", "Sch 40");  // no density
    EXPECT_EQ(unique.LbmMassPerFt, 0);
    unique.SetMassValue("Steel", "10 inch", "Sch 40");
    EXPECT_EQ(unique.LbmMassPerFt, 0);
}

TEST_F(UniquePipes, PipesOfOneKeyShareAGroupAndItsDatabases) {
    steelPipe(1, {"Costs A"});
    steelPipe(2, {"Costs B", "Costs A"});
    steelPipe(3, {"%ALL%"});
    steelPipe(4, {"Costs C"});
    steelPipe(5, {"Costs C"}, "8 inch");
    for (int16_t j = 1; j <= 2; ++j)
        EXPECT_EQ(groups.AddPipe(pipeList, "Steel", "6 inch", "Sch 40", pipeList.Pipes[j].Number(), j), 1);
    // Pipe 1 joins a second time: its number is already listed, so the count below stays at 2.
    EXPECT_EQ(groups.AddPipe(pipeList, "Steel", "6 inch", "Sch 40", 1, 1), 1);
    const CUniquePipe& group = *groups.UniquePipe(1);
    EXPECT_EQ(group.NumPipes(), 2);
    EXPECT_EQ(group.MSTString, "M1S1T1");
    // Pipe 2 brings "Costs B" and "Costs A", but only B is new to the group.
    ASSERT_EQ(group.NumCostDBsUsed(), 2);
    EXPECT_EQ(group.CostDBDesc(1), "Costs A");
    EXPECT_EQ(group.CostDBDesc(2), "Costs B");
    EXPECT_NEAR(group.LbmMassPerFt, 18.99, 0.005);

    // Pipe 3's "%ALL%" replaces both names, and pipe 4's "Costs C" is then not added.
    groups.AddPipe(pipeList, "Steel", "6 inch", "Sch 40", 3, 3);
    groups.AddPipe(pipeList, "Steel", "6 inch", "Sch 40", 4, 4);
    EXPECT_TRUE(group.IsAllCostDBsSelected());
    EXPECT_TRUE(group.IsCostDBUsed("anything"));
    // Creating this group can move the others in memory, so the reference named group is not read
    // after this line.
    EXPECT_EQ(groups.AddPipe(pipeList, "Steel", "8 inch", "Sch 40", 5, 5), 2);
    EXPECT_EQ(groups.GetUniquePipeIndex("M1S2T1", 1), 2);
    // The key belongs to group 1, and a search from 2 starts past it.
    EXPECT_EQ(groups.GetUniquePipeIndex("M1S1T1", 2), 0);
    EXPECT_EQ(groups.UniquePipe(3), nullptr);

    // Materials the library lacks share the "None" group, weighing nothing.
    EXPECT_EQ(groups.AddPipe(pipeList, "Glass", "1 inch", "A", 6, 0), 3);
    // The names differ from those of the pipe before, but both have the key "None", so the search
    // finds the group just made.
    EXPECT_EQ(groups.AddPipe(pipeList, "Plastic", "2 inch", "B", 7, 0), 3);
    EXPECT_EQ(groups.UniquePipe(3)->MSTString, "None");
    EXPECT_EQ(groups.UniquePipe(3)->LbmMassPerFt, 0);
}

TEST_F(UniquePipes, ListsOfAGroup) {
    CUniquePipe group;
    struct Case {
        std::string key;
        int16_t material, size, type;
    } keys[] = {{"M3S12T2", 3, 12, 2}, {"M3S12", 3, 12, 0}, {"M3", 3, 0, 0}, {"None", 0, 0, 0}};
    // A part missing from the key must give 0, down to "None", which has neither an S nor a T.
    for (const Case& c : keys) {
        group.MSTString = c.key;
        EXPECT_EQ(group.GetMSTPartIndex(1), c.material) << c.key;
        EXPECT_EQ(group.GetMSTPartIndex(2), c.size) << c.key;
        EXPECT_EQ(group.GetMSTPartIndex(3), c.type) << c.key;
    }

    EXPECT_EQ(group.AddNewAddLossID(1200), 1);
    EXPECT_EQ(group.AddNewAddLossID(800), 2);
    // A repeated ID gives back its first position and adds nothing.
    EXPECT_EQ(group.AddNewAddLossID(1200), 1);
    EXPECT_EQ(group.NumAddLossIDs(), 2);
    EXPECT_EQ(group.AddLossID(2), 800);
    EXPECT_EQ(group.AddLossID(3), 0);

    group.AddCost(std::make_shared<CostOf>(7, 10.0), true);
    group.AddCost(std::make_shared<CostOf>(8, 20.0), true);
    group.AddCost(std::make_shared<CostOf>(7, 30.0), true);
    ASSERT_EQ(group.NumCostItems(), 2);
    // The third item took the place of the first, so position 1 now holds 30. The cast is needed
    // because the base class has no amount.
    EXPECT_EQ(static_cast<const CostOf&>(*group.CostItem(1)).amount, 30.0);
    // Without the uniqueness rule ID 7 is appended although it is already held.
    group.AddCost(std::make_shared<CostOf>(7, 40.0), false);
    EXPECT_EQ(group.NumCostItems(), 3);
    EXPECT_EQ(group.CostItem(4), nullptr);

    group.AddCostDB("A");
    group.AddCostDB("B");
    group.AddCostDB("C");
    group.RemoveCostDB("A");
    // C, the last entry, fills A's place, which turns A, B, C into C, B.
    EXPECT_EQ(group.CostDBDesc(1), "C");
    EXPECT_EQ(group.NumCostDBsUsed(), 2);
    // The negative number alone marks the group; no range set is consulted at this level.
    group.AddPipe("M1S1T1", "Steel", "6 inch", "Sch 40", -2);
    EXPECT_EQ(group.PipeOptimized, -1);
}

TEST_F(UniquePipes, RebuildJoinsRangeSetMembersAsNegativeNumbers) {
    SteelSet set;
    // Declared after the set whose address it is given, so the set is destroyed later than this
    // object.
    const ScopedValue<PipeSizeRangeSets*> scope(pipeList.RangeSets, &set);
    CPipe& sized = steelPipe(10, {"Own Costs"});
    // The set's name is not enough: the rebuild ignores it unless the pipe also counts as discrete
    // or dependent.
    sized.OptimizeFlag = 5;
    sized.PipeSizeRangeName = "Steel Set";
    sized.AddNewLossToPipe(1200, 1, 1, 0, 0);
    CPipe& plain = steelPipe(11, {"Own Costs"}, "8 inch");
    plain.AddNewLossToPipe(1300, 2, 1, 0, 0);
    addPipe(12).Material = "None";

    PIPEMod::RebuildUniquePipes(pipeList, groups);
    // Pipe 10 brings in the set, whose 6 and 8 inch members make groups 1 and 2. Pipes 10 and 11
    // then join these, and pipe 12, with the material "None", makes no group.
    ASSERT_EQ(groups.NumUniquePipes(), 2);
    const CUniquePipe& six = *groups.UniquePipe(1);
    const CUniquePipe& eight = *groups.UniquePipe(2);
    EXPECT_EQ(six.NumPipes(), 2);
    EXPECT_EQ(six.PipeNumber(1), -1);
    EXPECT_EQ(six.PipeNumber(2), 10);
    EXPECT_EQ(six.PipeOptimized, -1);
    EXPECT_EQ(eight.PipeNumber(1), -1);
    EXPECT_EQ(eight.PipeNumber(2), 11);
    // The set's members are added before the pipe itself, so the set's database comes first.
    EXPECT_EQ(six.CostDBDesc(1), "Set Costs");
    EXPECT_EQ(six.CostDBDesc(2), "Own Costs");
    // The set's fittings go to every size it offers; a plain pipe's only to its own group.
    EXPECT_EQ(eight.NumAddLossIDs(), 2);
    // 1200 reaches the 8 inch group through the set, before pipe 11 adds its own 1300.
    EXPECT_EQ(eight.AddLossID(1), 1200);
    EXPECT_EQ(eight.AddLossID(2), 1300);
    EXPECT_EQ(six.NumAddLossIDs(), 1);
    EXPECT_EQ(pipeList.Pipes[1].UniquePipeIndex, 1);
    EXPECT_EQ(pipeList.Pipes[2].UniquePipeIndex, 2);
    EXPECT_EQ(pipeList.Pipes[3].UniquePipeIndex, 0);
    EXPECT_EQ(set.recorded, (std::vector<std::tuple<int16_t, int16_t, int16_t>>{{1, 1, 1}, {1, 2, 2}}));
}

// A rebuild starts over: a fitting taken off every pipe of a set no longer prices the set's sizes, and a pipe that
// lost its material loses the group it had, which now stands for something else.
TEST_F(UniquePipes, ARebuildForgetsRemovedFittingsAndStaleGroups) {
    SteelSet set;
    const ScopedValue<PipeSizeRangeSets*> scope(pipeList.RangeSets, &set);
    CPipe& sized = steelPipe(10, {});
    sized.OptimizeFlag = 5;
    sized.PipeSizeRangeName = "Steel Set";
    sized.AddNewLossToPipe(1200, 1, 1, 0, 0);
    CPipe& plain = steelPipe(11, {}, "8 inch");
    PIPEMod::RebuildUniquePipes(pipeList, groups);
    // Pipe 11 has no fittings, so the one counted here came from pipe 10 by way of the set.
    ASSERT_EQ(groups.UniquePipe(2)->NumAddLossIDs(), 1);
    EXPECT_EQ(plain.UniquePipeIndex, 2);

    pipeList.Pipes[1].SetPipeLossString("");
    pipeList.Pipes[2].Material = "";
    PIPEMod::RebuildUniquePipes(pipeList, groups);
    // The set still creates both sizes, so group 2 exists although pipe 11 no longer joins it. An
    // index of 2 kept by that pipe would point at a real group.
    ASSERT_EQ(groups.NumUniquePipes(), 2);
    EXPECT_EQ(groups.UniquePipe(1)->NumAddLossIDs(), 0);
    EXPECT_EQ(groups.UniquePipe(2)->NumAddLossIDs(), 0);
    EXPECT_EQ(pipeList.Pipes[2].UniquePipeIndex, 0);
}

// A rebuild groups the pipes of the list it is handed into the groups handed: another model's pipe joins with its
// own cost databases and takes its group, and the first model's pipes and groups keep theirs.
TEST_F(UniquePipes, ARebuildOfAnotherModelsPipesGroupsThoseAndLeavesTheModelInUse) {
    CPipe& inUse = steelPipe(1, {"In Use Costs"});
    inUse.UniquePipeIndex = 7;
    PipeListModuleState other;
    // The new entry lands in slot 1, which the checks at the end read, so NumPipes is 1.
    CPipe& held = other.Pipes.emplace_back();
    other.NumPipes = 1;
    // The earlier setting is kept and put back once the number is assigned.
    const bool was = held.SuspendUpdates(true);
    held.Number(20);
    held.SuspendUpdates(was);
    held.Material = "Steel";
    held.Size = "8 inch";
    held.MaterialType = "Sch 40";
    held.CostDatabases = {"Held Costs"};

    PIPEMod::RebuildUniquePipes(pipeList, groups);
    ASSERT_EQ(groups.NumUniquePipes(), 1);
    // The first rebuild has just set this to 1. Putting 7 back makes any write by the second
    // rebuild visible, as both rebuilds would otherwise give 1.
    inUse.UniquePipeIndex = 7;
    CUniquePipeManager otherGroups;
    PIPEMod::RebuildUniquePipes(other, otherGroups);
    // The other model's pipe is 8 inch, so a group that had leaked across would show in this size.
    EXPECT_EQ(groups.UniquePipe(1)->MaterialSize, "6 inch");
    ASSERT_EQ(otherGroups.NumUniquePipes(), 1);
    const CUniquePipe& group = *otherGroups.UniquePipe(1);
    EXPECT_EQ(group.MaterialSize, "8 inch");
    ASSERT_EQ(group.NumPipes(), 1);
    EXPECT_EQ(group.PipeNumber(1), 20);
    ASSERT_EQ(group.NumCostDBsUsed(), 1);
    EXPECT_EQ(group.CostDBDesc(1), "Held Costs");
    EXPECT_EQ(other.Pipes[1].UniquePipeIndex, 1);
    EXPECT_EQ(pipeList.Pipes[1].UniquePipeIndex, 7);
}

}  // namespace
