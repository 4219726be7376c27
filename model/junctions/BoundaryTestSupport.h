// Test support of the boundary and fitting type tests: the real type classes registered over the generic ones,
// junctions placed in the junction list, record helpers and the defined-item lines.
#pragma once

#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionsState.h"

#include <string>
#include <vector>

class FakeJctRunSettings : public JctRunSettings {
public:
    int16_t analysisType = kExtendedTimeAnalysis;
    double startSeconds = 0.0;
    int16_t AnalysisType() const override { return analysisType; }
    double TransientStartSeconds() const override { return startSeconds; }
};

class BoundaryTest : public JunctionTest {
protected:
    explicit BoundaryTest(Lists lists = {})
        : JunctionTest(lists), tankMaker_(code(JctTypeCode::Tank), &MakeJctTank),
          pressureMaker_(code(JctTypeCode::AssignedPressure), &MakeJctPressureKnown),
          branchMaker_(code(JctTypeCode::Branch), &MakeJctBranch),
          flowMaker_(code(JctTypeCode::AssignedFlow), &MakeJctFlowKnown),
          areaChangeMaker_(code(JctTypeCode::AreaChange), &MakeJctAreaChange),
          bendMaker_(code(JctTypeCode::Bend), &MakeJctElbow),
          teeMaker_(code(JctTypeCode::TeeWye), &MakeJctTeeWye),
          separatorMaker_(code(JctTypeCode::Separator), &MakeJctSeparator),
          deadEndMaker_(code(JctTypeCode::DeadEnd), &MakeJctDeadEnd),
          runLink_(&run) {
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
        junctionList.Junctions.assign(2, nullptr);
    }
    ~BoundaryTest() override { junctionList.Junctions.assign(2, nullptr); }

    // A junction of the type at position `index` of the junction list.
    std::shared_ptr<CJctCommon> placed(int16_t jctType, int16_t number = 1, int16_t index = 1) {
        std::shared_ptr<CJctCommon> jct(junction(jctType, number, index).release());
        std::vector<std::shared_ptr<CJctCommon>>& junctions = junctionList.Junctions;
        if (junctions.size() <= static_cast<size_t>(index)) junctions.resize(static_cast<size_t>(index) + 1);
        junctions[static_cast<size_t>(index)] = jct;
        return jct;
    }
    template <class T>
    static T& as(const CJctCommon& jct) {
        return *dynamic_cast<T*>(jct.SpecificJunctionType());
    }
    // Connects pipes by signed number (negative: the pipe leaves the junction).
    void connect(CJctCommon& jct, const std::vector<int16_t>& numbers) {
        for (int16_t n : numbers) {
            pipes.add(static_cast<int16_t>(n < 0 ? -n : n));
            jct.AddPipe(n, false, false);
        }
        jct.SpecificJunctionType()->NumJctTypePipes = jct.NumberOfPipes();
    }
    // Two pipes numbered 1 (entering) and 2 (leaving) with their flow areas, ft2.
    void connectTwo(CJctCommon& jct, double area1, double area2) {
        connect(jct, {1, -2});
        pipes.at(1).area = pipes.at(1).reducedArea = area1;
        pipes.at(2).area = pipes.at(2).reducedArea = area2;
    }
    // Reads a type part into an object; returns the position reached.
    static int32_t parse(CJctType& type, const std::string& part, bool custom, int16_t version = 2,
                         float convertFrom = 0.0f) {
        // Positions count from 1; the part's leading comma ends the common part.
        const std::string& record = part;
        int32_t position = 2;
        int16_t error = 0;
        type.ParseJctTypeData(nullptr, record, position, 0, custom, version, error, convertFrom);
        return position;
    }
    // Every defined-item line of a type: "name = Defined/Undefined".
    static std::vector<std::string> items(CJctType& type) {
        std::vector<std::string> lines;
        int16_t line = 0;
        for (int guard = 0; guard < 30; ++guard) {
            std::string text;
            type.GetPropertyDefinedString(line, 2, false, text);
            if (line == 0) break;
            lines.push_back(text);
        }
        return lines;
    }
    static std::string emptySet(const char* xUnits) {
        CRawDataSet set;
        set.ResetNumYGroups(1);
        set.XUnits = xUnits;
        set.SetYUnits(1, "None");
        return "," + set.BuildDataSetData(true);
    }

    FakeJctRunSettings run;

private:
    JctTypeFactory::Scoped tankMaker_;
    JctTypeFactory::Scoped pressureMaker_;
    JctTypeFactory::Scoped branchMaker_;
    JctTypeFactory::Scoped flowMaker_;
    JctTypeFactory::Scoped areaChangeMaker_;
    JctTypeFactory::Scoped bendMaker_;
    JctTypeFactory::Scoped teeMaker_;
    JctTypeFactory::Scoped separatorMaker_;
    JctTypeFactory::Scoped deadEndMaker_;
    Link<JctRunSettings>::Scoped runLink_;
};
