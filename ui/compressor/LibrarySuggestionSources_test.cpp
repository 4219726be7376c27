#include "ui/compressor/LibrarySuggestionSources.h"

#include "model/compressors/CompressorTestSupport.h"
#include "model/junctions/CCustomJct.h"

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

class LibrarySourcesTest : public CompressorTest {
protected:
    ~LibrarySourcesTest() override { CustomJcts.assign(1, nullptr); }

    // A library line of a compressor component: its tables, then its own record.
    static void addComponent(const std::string& name, CJctCompressor& compressor, const std::string& tables) {
        auto entry = std::make_shared<CCustomJct>();
        entry->JctType = CJctCompressor::kTypeCode;
        entry->CustomName = name;
        entry->DataLine = name + ",16040007,2," + tables + compressor.BuildJctTypeData(true);
        CustomJcts.push_back(entry);
    }
};

TEST_F(LibrarySourcesTest, CandidatesComeFromTheLoadedCompressorComponentsWithTheirTables) {
    CustomJcts.assign(1, nullptr);
    // A two-speed blower on polynomial curves: 25 and 34 psid at no flow, falling 0.05 psid per (ft3/sec)^2.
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
    addComponent("Blower", *blower, "0");
    // A fan on an X-Y table through 20 psid at 10 ft3/sec.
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
    addComponent("Fan", *fan, "1," + table.BuildDataSetData(true));
    // A fixed-flow component offers no curve.
    auto fixed = loose();
    fixed->CompressorType(CompressorModel::FixedMassFlow);
    addComponent("Fixed", *fixed, "0");

    FixedPoint results;
    LibrarySuggestionSources sources(results);
    std::vector<SuggestionSources::Source> where;
    const OperatingPoint point = sources.OperatingPointOf(4);
    EXPECT_EQ(results.asked, 4);
    const std::vector<Candidate> candidates = sources.Candidates(point, where);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(where.size(), 3u);
    EXPECT_EQ(candidates[0].Name, "Blower");
    EXPECT_NEAR(candidates[0].PressureRise, 20.0f, 1e-3);
    EXPECT_NEAR(candidates[1].PressureRise, 29.0f, 1e-3);
    EXPECT_EQ(candidates[2].Name, "Fan");
    EXPECT_NEAR(candidates[2].PressureRise, 20.0f, 1e-3);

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
}

TEST_F(LibrarySourcesTest, BasesAreTheModelsRunningCompressorsInNumberOrder) {
    placed(9, 1);
    placed(3, 2);
    auto off = placed(5, 3);
    off->SpecialCondition(1);
    NumJcts = 3;
    FixedPoint results;
    LibrarySuggestionSources sources(results);
    const auto bases = sources.BasisCompressors();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0].JctIndex, 2);
    EXPECT_EQ(bases[1].JctIndex, 1);
    EXPECT_EQ(bases[0].NumberAndName, Junctions[2]->NumberAndName(true, 3, false));
}

}  // namespace
