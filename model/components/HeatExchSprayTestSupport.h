// Test support of the heat exchanger and spray discharge tests: the junction fixture with both types registered
// in the factory, junctions placed in the junction list, and a raw data manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/CRawDataManager.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionList.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

class ComponentJctTest : public JunctionTest {
protected:
    ComponentJctTest()
        : hexMaker_(CJctHeatExch::kTypeCode, &MakeJctHeatExch), sprayMaker_(CJctSpray::kTypeCode, &MakeJctSpray) {
        CompressorsState().CompressorPreferences = CompressorParameterPreferences{};
        preferences.PreferredUnits[Units::TimeUnits] = "seconds";
        pipes.rawData = ownRawData_.get();
    }
    ~ComponentJctTest() override {
        junctionList.Junctions.assign(2, nullptr);
        junctionList.NumJcts = 0;
    }

    // The raw data sets of the model the fixture's junctions stand in: handed to the code under test, and what the
    // fixture's pipes answer where the code is handed none.
    CRawDataManager* rawData() const { return ownRawData_.get(); }

    // A junction of the type at a position of the junction list.
    std::shared_ptr<CJctCommon> placed(int16_t jctType, int16_t number, int16_t index) {
        std::shared_ptr<CJctCommon> jct(junction(jctType, number, index).release());
        if (junctionList.Junctions.size() <= static_cast<size_t>(index)) junctionList.Junctions.resize(static_cast<size_t>(index) + 1);
        junctionList.Junctions[static_cast<size_t>(index)] = jct;
        if (junctionList.NumJcts < index) junctionList.NumJcts = index;
        jct->SpecificJunctionType()->ParentJctIndex = index;
        return jct;
    }
    static CJctHeatExch& hexOf(const CJctCommon& jct) {
        return *dynamic_cast<CJctHeatExch*>(jct.SpecificJunctionType());
    }
    static CJctSpray& sprayOf(const CJctCommon& jct) { return *dynamic_cast<CJctSpray*>(jct.SpecificJunctionType()); }

    // A fresh object outside any junction, with its defaults.
    template <class T>
    static std::unique_ptr<T> loose() {
        auto object = std::make_unique<T>();
        std::string name;
        int16_t pipes = 0, condition = 0;
        object->InitializeJctType(name, pipes, condition);
        return object;
    }
    template <class T>
    static int16_t parseInto(T& object, const std::string& record, bool custom = false, float convertFrom = 0.0f) {
        int32_t position = 2;  // the record part begins with its comma
        int16_t err = 0;
        object.ParseJctTypeData(nullptr, record, position, 0, custom, 2, err, convertFrom);
        return err;
    }

private:
    std::unique_ptr<CRawDataManager> ownRawData_ = std::make_unique<CRawDataManager>();
    JctTypeFactory::Scoped hexMaker_;
    JctTypeFactory::Scoped sprayMaker_;
};
