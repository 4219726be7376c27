// Tests of the shipped fittings catalog: regeneration, round trips, sources and the converters' IDs.
#include "tools/pipecatalog/FittingsCatalog.h"

#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/Junction_correlations.h"
#include "model/pipes/PIPEMod.h"
#include "tools/pipecatalog/DataFileSections.h"
#include "tools/pipecatalog/CatalogTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using catalogtest::kDatabase;

TEST(FittingsCatalog, TheShippedSectionAndItsSourceNoteAreTheGeneratorsOutput) {
    EXPECT_EQ(DataFile::readDataFileSection(kDatabase, kAddLossSectionHeading), FittingsCatalog::SectionLines())
        << "regenerate with: make_pipe_catalog data/Stravo4.dat";
    std::ifstream in(kDatabase);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& line : FittingsCatalog::SourceNote())
        EXPECT_NE(text.str().find(line + "\n"), std::string::npos) << line;
}

TEST(FittingsCatalog, EveryItemBuildsParsesAndBuildsToTheSameRecord) {
    ScopedFittingsCatalog scope;
    for (const CAddLoss& item : FittingsCatalog::Items()) {
        const std::string record = item.BuildData();
        const int32_t index = scope.catalog().ParseDatabaseLineAndAdd(record, 1);
        ASSERT_GT(index, 0) << record;
        EXPECT_EQ(scope.catalog().AddLossItem(index)->BuildData(), record);
    }
}

TEST(FittingsCatalog, EveryItemHasASourceAndAFiniteLossAtEverySize) {
    ScopedFittingsCatalog scope;
    for (const CAddLoss& item : FittingsCatalog::Items()) {
        const int32_t index = scope.catalog().ParseDatabaseLineAndAdd(item.BuildData(), 1);
        const CAddLoss& loaded = *scope.catalog().AddLossItem(index);
        SCOPED_TRACE(loaded.BuildData());
        EXPECT_GE(loaded.Source, 1);
        EXPECT_FALSE(loaded.Reference.empty());
        EXPECT_FALSE(loaded.Name.empty());
        for (const float feet : {0.04f, 0.25f, 1.0f, 4.0f}) {
            const float k = loaded.CalcLossForItem(-1, feet, -0.9e30);
            EXPECT_TRUE(std::isfinite(k));
            EXPECT_GE(k, 0.0f);
        }
    }
}

TEST(FittingsCatalog, NoBlockRanShortOfPublicData) {
    for (const std::string& note : FittingsCatalog::SourceNote()) EXPECT_EQ(note.find("fewer"), std::string::npos) << note;
}

// The IDs that old fittings texts and old valve records convert to, through the converters themselves.
std::set<int32_t> convertedIds() {
    std::set<int32_t> ids;
    const int16_t angleCodes[] = {0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180};
    std::vector<int32_t> bendCodes = {1001, 1101};
    for (int32_t code = 1201; code <= 1212; ++code) bendCodes.push_back(code);
    for (const int32_t code : bendCodes)
        for (const int16_t angle : angleCodes) ids.insert(PIPEMod::MapOldFittingCode(code, angle));
    // Items of format 05 (six-digit ID, two-digit quantity) whose IDs the current catalog merged.
    const std::pair<int32_t, int32_t> merged[] = {{200004, 200012}, {202002, 202003}, {205005, 205013},
                                                  {205015, 205019}, {300004, 300009}, {302002, 302003},
                                                  {302005, 302006}};
    for (const auto& [first, last] : merged)
        for (int32_t id = first; id <= last; ++id) {
            const std::string upgraded = PIPEMod::UpgradeFittingsTextToV6(std::to_string(id) + "01");
            ids.insert(std::stoi(upgraded.substr(0, upgraded.find(':'))));
        }
    for (int32_t code = 141; code <= 356; ++code) ids.insert(Junction::MapValveDataCode(code));
    return ids;
}

TEST(FittingsCatalog, EveryConvertedIdIsAnItemOfItsCategory) {
    ScopedFittingsCatalog scope;
    std::ifstream file(kDatabase);
    ASSERT_GT(ReadAddLossSection(scope.catalog(), file, 1, true), 0);
    const std::set<int32_t> ids = convertedIds();
    for (const int32_t expected : {100001, 100004, 101006, 113011, 200003, 202001, 205004, 205014, 300003, 302001,
                                   302004, 208002})
        EXPECT_EQ(ids.count(expected), 1u) << expected;
    for (const int32_t id : ids) {
        const int32_t index = scope.catalog().GetAddLossIndex(id);
        ASSERT_GT(index, 0) << id;
        const CAddLoss& item = *scope.catalog().AddLossItem(index);
        EXPECT_EQ(item.Category, CAddLossMgr::GetAddLossCatFromRef(id));
        bool listed = false;
        const CAddLossCategory& category = *scope.catalog().AddLossCategory(item.Category);
        for (int32_t position = 1; position <= category.count(); ++position)
            listed = listed || category.LossItemIndex(position) == index;
        EXPECT_TRUE(listed) << id;
    }
}

TEST(FittingsCatalog, SmoothBendBlocksFollowTheRadiusRatiosAndAngles) {
    ScopedFittingsCatalog scope;
    std::ifstream file(kDatabase);
    ReadAddLossSection(scope.catalog(), file, 1, true);
    const CAddLossMgr& catalog = scope.catalog();
    const CAddLoss& bend = *catalog.AddLossItem(catalog.GetAddLossIndex(105004));  // r/D=3 at 45 deg
    EXPECT_FLOAT_EQ(bend.BendRadiusRatio, 3.0f);
    EXPECT_FLOAT_EQ(bend.AddLossGeometryValue, 45.0f);
    EXPECT_FLOAT_EQ(bend.CalcLossForItem(-1, 0.5f, 0), Junction::BendLossKForAngle(0.5f, 3.0f, 45.0f));
    const CAddLoss& right = *catalog.AddLossItem(catalog.GetAddLossIndex(113001));  // r/D=20 at 90 deg
    EXPECT_FLOAT_EQ(right.CalcLossForItem(-1, 0.5f, 0), Junction::GetBendKForRadiusRatio(0.5f, 20.0f));
    const CAddLoss& mitre = *catalog.AddLossItem(catalog.GetAddLossIndex(101005));  // 60 deg
    EXPECT_NEAR(mitre.CalcLossForItem(-1, 1.0f, 0), 25 * 0.013, 1e-6);
    EXPECT_NEAR(catalog.AddLossItem(catalog.GetAddLossIndex(100004))->CalcLossForItem(-1, 1.0f, 0), 16 * 0.013, 1e-6);
}

// The joints of the flange category give the loss coefficient of their published table at every size.
TEST(FittingsCatalog, TheFlangeCategoryHoldsThePublishedJoints) {
    ScopedFittingsCatalog scope;
    std::ifstream file(kDatabase);
    ASSERT_GT(ReadAddLossSection(scope.catalog(), file, 1, true), 0);
    const CAddLossMgr& catalog = scope.catalog();
    const CAddLossCategory& joints = *catalog.AddLossCategory(7);
    EXPECT_EQ(joints.CategoryName, "Flange");
    ASSERT_EQ(joints.count(), 3);
    // Munson, Young and Okiishi, table of pipe-component loss coefficients: threaded union 0.08. Perry's
    // Handbook, 7th ed., Table 6-4: union 0.04, coupling 0.04.
    const struct {
        int32_t id;
        const char* type;
        float k;
    } published[] = {{700001, "Union", 0.08f}, {700002, "Union", 0.04f}, {700003, "Coupling", 0.04f}};
    for (const auto& joint : published) {
        SCOPED_TRACE(joint.id);
        const int32_t index = catalog.GetAddLossIndex(joint.id);
        ASSERT_GT(index, 0);
        const CAddLoss& item = *catalog.AddLossItem(index);
        EXPECT_EQ(item.Category, 7);
        EXPECT_EQ(item.AddLossType, joint.type);
        bool listed = false;
        for (int32_t position = 1; position <= joints.count(); ++position)
            listed = listed || joints.LossItemIndex(position) == index;
        EXPECT_TRUE(listed);
        for (const float feet : {0.0833f, 0.5f, 2.0f}) EXPECT_FLOAT_EQ(item.CalcLossForItem(-1, feet, 0), joint.k);
    }
}

}  // namespace
