// Test support of the orifice, screen, venturi and general component tests: the four types registered in the
// junction factory, junctions of them placed in the junction list with pipes of chosen areas, and the
// check-list lines of a type object.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/components/CJctGenComp.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctVenturi.h"
#include "model/compressors/CompressorTestSupport.h"
#include "model/junctions/JunctionsState.h"

class LossComponentTest : public CompressorTest {
protected:
    LossComponentTest()
        : orifice_(CJctOrifice::kTypeCode, &MakeJctOrifice),
          venturi_(CJctVenturi::kTypeCode, &MakeJctVenturi),
          screen_(CJctScreen::kTypeCode, &MakeJctScreen),
          genComp_(CJctGenComp::kTypeCode, &MakeJctGenComp) {}

    // A junction of the type at a place of the junction list, with pipes (signed tag, flow area in ft2).
    std::shared_ptr<CJctCommon> placedWith(int16_t jctType, std::initializer_list<std::pair<int16_t, double>> pipesIn,
                                           int16_t number = 1, int16_t index = 1) {
        std::shared_ptr<CJctCommon> jct(junction(jctType, number, index).release());
        JunctionsModelModuleState& list = junctionList;
        if (list.Junctions.size() <= static_cast<size_t>(index)) list.Junctions.resize(static_cast<size_t>(index) + 1);
        list.Junctions[static_cast<size_t>(index)] = jct;
        for (const auto& [tag, area] : pipesIn) {
            const int16_t at = pipes.add(static_cast<int16_t>(tag < 0 ? -tag : tag));
            pipes.at(at).area = area;
            pipes.at(at).reducedArea = area / 2.0;
            // Connections the junction would refuse (same signs, too many) are forced, without pipe indexes.
            if (jct->AddPipe(tag, false, false) != 0) jct->AddPipe(tag, false, true);
        }
        return jct;
    }
    template <class T>
    static T& typed(const CJctCommon& jct) {
        return *dynamic_cast<T*>(jct.SpecificJunctionType());
    }
    template <class T>
    static std::unique_ptr<T> loose() {
        auto t = std::make_unique<T>();
        std::string name;
        int16_t maxPipes = 0, condition = 0;
        t->InitializeJctType(name, maxPipes, condition);
        return t;
    }
    template <class T>
    static void parse(T& t, const std::string& record, bool custom = false, int16_t version = 2, float convertFrom = 0.0f,
                      int32_t* end = nullptr) {
        int32_t position = 2;
        int16_t err = 0;
        t.ParseJctTypeData(nullptr, record, position, 0, custom, version, err, convertFrom);
        if (end) *end = position;
    }
    // Runs the checks as the junction does and gives back every line ("name = Defined/Undefined").
    std::vector<std::string> checks(CJctType& type, CJctCommon& jct, bool extended, bool* result = nullptr) const {
        int16_t reset = -2;
        std::string text;
        type.GetPropertyDefinedString(reset, 0, false, text);
        const bool connections = type.JctConnectionsOK(jct);
        const bool properties = type.JctPropertiesOK(jct, rawData(), extended);
        if (result) *result = connections && properties;
        std::vector<std::string> lines;
        int16_t line = 0;
        for (int guard = 0; guard < 30; ++guard) {
            type.GetPropertyDefinedString(line, 2, false, text);
            if (line == 0) break;
            lines.push_back(text);
        }
        return lines;
    }

private:
    JctTypeFactory::Scoped orifice_, venturi_, screen_, genComp_;
};
