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
        Units::ReadCustomUnits(Units::UnitsModelState(), message);
        Units::ReadUnitPreferences(Units::UnitsModelState(), message);
        Units::RemoveAllCustomUnits(Units::UnitsModelState());
    }
    return 0;
}
