// Test support of the compressor tests: the junction fixture with the compressor registered in the factory,
// compressor junctions placed in the junction list, a raw data manager and a fake of the solution link.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/CRawDataManager.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

// Answers whatever run it is handed; the last handle asked with is kept, so a test sees the run was passed on.
class FakeCompressorSolution : public CompressorSolution {
public:
    double idealPowerPerMass = 0.0;  // Btu/s per lbm/s
    float suctionDensity = 0.0f, dischargeDensity = 0.0f;
    double GetCompressorIdealPower(RunHandle run, const CJctCompressor&, double massFlow) const override {
        lastRun = run;
        return idealPowerPerMass * massFlow;
    }
    float PipeOutletDensity(RunHandle run, const CJctCompressor&, int16_t position) const override {
        lastRun = run;
        return position == 1 ? suctionDensity : dischargeDensity;
    }
    double flow = 0.0, inletStag = 0.0, outletStag = 0.0;
    double PipeFlow(RunHandle run, const CJctCompressor&, int16_t) const override {
        lastRun = run;
        return flow;
    }
    double PipeEndStagnationPressure(RunHandle run, const CJctCompressor&, int16_t position, int16_t) const override {
        lastRun = run;
        return position == 1 ? inletStag : outletStag;
    }
    mutable RunHandle lastRun;
};

class CompressorTest : public JunctionTest {
protected:
    explicit CompressorTest(Lists lists = {})
        : JunctionTest(lists), compressorMaker_(CJctCompressor::kTypeCode, &MakeJctCompressor), solutionLink_(&solution) {
        CompressorsState().CompressorPreferences = CompressorParameterPreferences{};
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
        pipes.rawData = ownRawData_.get();
    }
    ~CompressorTest() override { junctionList.Junctions.assign(2, nullptr); }

    // The raw data sets of the model the fixture's compressors stand in: handed to the code under test, and what
    // the fixture's pipes answer where the code is handed none. A test of a model of its own points it there.
    CRawDataManager* rawData() const { return pipes.rawData; }

    std::shared_ptr<CJctCommon> placed(int16_t number = 1, int16_t index = 1) {
        std::shared_ptr<CJctCommon> jct(junction(CJctCompressor::kTypeCode, number, index).release());
        JunctionsModelModuleState& list = junctionList;
        if (list.Junctions.size() <= static_cast<size_t>(index)) list.Junctions.resize(static_cast<size_t>(index) + 1);
        list.Junctions[static_cast<size_t>(index)] = jct;
        return jct;
    }
    static CJctCompressor& compressorOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctCompressor*>(jct.SpecificJunctionType());
    }
    // A fresh compressor object outside any junction, with its defaults.
    static std::unique_ptr<CJctCompressor> loose() {
        auto c = std::make_unique<CJctCompressor>();
        std::string name;
        int16_t pipes = 0, condition = 0;
        c->InitializeJctType(name, pipes, condition);
        return c;
    }
    // Parsed as a compressor of the fixture's model, whose raw data sets it is handed.
    void parseInto(CJctCompressor& c, const std::string& record, bool custom, int16_t version,
                   int16_t* error = nullptr) const {
        int32_t position = 2;
        int16_t err = 0;
        c.ParseJctTypeData(rawData(), record, position, 0, custom, version, err, 0.0f);
        if (error) *error = err;
    }
    // A shared data set: X flow, Y1 rise, Y2 second curve.
    void makeDataSet(const std::string& key, const std::vector<std::array<float, 3>>& points) {
        makeDataSet(*rawData(), key, points);
    }
    static void makeDataSet(CRawDataManager& rawData, const std::string& key,
                            const std::vector<std::array<float, 3>>& points) {
        auto set = rawData.RawDataSet(rawData.CreateRawDataSet(key));
        set->ResetNumYGroups(2);
        for (const auto& p : points) {
            const int32_t i = set->AddXYData(p[0], p[1], 1, -2);
            set->AddXYData(p[0], p[2], 2, i);
        }
    }

    FakeCompressorSolution solution;

private:
    std::unique_ptr<CRawDataManager> ownRawData_ = std::make_unique<CRawDataManager>();
    JctTypeFactory::Scoped compressorMaker_;
    Link<CompressorSolution>::Scoped solutionLink_;
};
