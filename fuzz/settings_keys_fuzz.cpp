// Key lines of the settings sections a model file holds: the system properties keys and the unit preferences.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fluids/SystemProperties.h"
#include "foundation/SectionReader.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream file("[SYSTEM PROPERTIES]\n" + body);
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[SYSTEM PROPERTIES]", count);
        SystemPropertiesRecord record;
        SystemPropertiesData::ReadKeys(record);
        SystemPropertiesData::BuildKeyLines(record, nullptr);
    }
    {
        std::istringstream file("[UNIT PREFERENCES]\n" + body);
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[UNIT PREFERENCES]", count);
        std::string message;
        // The unit preferences a model file carries are read into that model's units, its families built as a
        // model's are before its file is read: a model of this one input.
        static const Units::UnitsModelModuleState built = [] {
            Units::UnitsModelModuleState fresh;
            Units::BuildUnitFamilies(fresh);
            return fresh;
        }();
        Units::UnitsModelModuleState units = built;
        Units::ReadCustomUnits(units, message);
        Units::ReadUnitPreferences(units, message);
        Units::RemoveAllCustomUnits(units);
    }
    return 0;
}
