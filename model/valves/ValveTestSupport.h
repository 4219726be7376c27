// Test support of the valve tests: the junction fixture with the real valve classes registered, valve
// junctions placed in the junction list, and fakes of the valve links (pipe results, solver, run settings).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/ValveLinks.h"
#include "model/junctions/JunctionsState.h"

class FakePipeResults : public ValvePipeResults {
public:
    struct Result {
        double idFeet = 0.0;
        double flow = 0.0;
        double rho = 0.0;
        int32_t chokeStatus = 0;
    };
    std::map<int16_t, Result> results;
    double IDFeet(int16_t i, int32_t) const override { return find(i).idFeet; }
    double OutputFlowPipe(int16_t i) const override { return find(i).flow; }
    double OutputRhoStatic(int16_t i, int16_t) const override { return find(i).rho; }
    int32_t ChokeStatus(int16_t i) const override { return find(i).chokeStatus; }

private:
    Result find(int16_t i) const {
        const auto found = results.find(i);
        return found == results.end() ? Result{} : found->second;
    }
};

class FakeRunSettings : public JctRunSettings {
public:
    int16_t analysisType = kExtendedTimeAnalysis;
    double startSeconds = 0.0;
    int16_t AnalysisType() const override { return analysisType; }
    double TransientStartSeconds() const override { return startSeconds; }
};

class FakeValveSolver : public ValveLossServices {
public:
    double k = 0.0;
    double ComputeValveLoss(RunHandle, int16_t, double massFlow) override { return massFlow == 0.0 ? 0.0 : k; }
    double GetValveLossFactor(RunHandle, int16_t, int32_t, bool&) override { return k; }
};

class ValveTest : public JunctionTest {
protected:
    ValveTest()
        : valveMaker_(code(JctTypeCode::Valve), &MakeJctValve),
          controlValveMaker_(code(JctTypeCode::ControlValve), &MakeJctControlValve),
          pipeResultsLink_(&pipeResults) {
        ValvesState().ValvePreferences = ValveParameterPreferences{};
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
    }
    ~ValveTest() override { junctionList.Junctions.assign(2, nullptr); }

    // A junction of the type at position `index` of the junction list.
    std::shared_ptr<CJctCommon> placed(int16_t jctType, int16_t number = 1, int16_t index = 1) {
        std::shared_ptr<CJctCommon> jct(junction(jctType, number, index).release());
        if (junctionList.Junctions.size() <= static_cast<size_t>(index)) junctionList.Junctions.resize(static_cast<size_t>(index) + 1);
        junctionList.Junctions[static_cast<size_t>(index)] = jct;
        return jct;
    }
    static CJctValve& valveOf(const CJctCommon& jct) { return *dynamic_cast<CJctValve*>(jct.SpecificJunctionType()); }
    static CJctControlValve& controlValveOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctControlValve*>(jct.SpecificJunctionType());
    }
    // Pipes numbered `in` (entering) and `out` (leaving) connected to the junction, with their diameters (ft).
    void connect(CJctCommon& jct, int16_t in, int16_t out, double inFeet = 0.0, double outFeet = 0.0) {
        const int16_t inIndex = pipes.add(in);
        const int16_t outIndex = pipes.add(out);
        pipeResults.results[inIndex].idFeet = inFeet;
        pipeResults.results[outIndex].idFeet = outFeet;
        pipes.at(inIndex).area = 0.785398175 * inFeet * inFeet;
        pipes.at(outIndex).area = 0.785398175 * outFeet * outFeet;
        jct.AddPipe(in, false, false);
        jct.AddPipe(static_cast<int16_t>(-out), false, false);
    }
    // Every defined-item line of the junction type: "name = Defined/Undefined".
    static std::vector<std::string> items(CJctType& type) {
        std::vector<std::string> lines;
        int16_t line = 0;
        for (int guard = 0; guard < 20; ++guard) {
            std::string text;
            type.GetPropertyDefinedString(line, 2, false, text);
            if (line == 0) break;
            lines.push_back(text);
        }
        return lines;
    }
    static std::string dataSetText(int32_t columns) {
        CRawDataSet set;
        ValveTables::ResetTable(set, columns);
        return "," + set.BuildDataSetData(true);
    }

    FakePipeResults pipeResults;

private:
    JctTypeFactory::Scoped valveMaker_;
    JctTypeFactory::Scoped controlValveMaker_;
    Link<ValvePipeResults>::Scoped pipeResultsLink_;
};
