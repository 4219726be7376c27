// Model data preference key lines as the settings file, a model file or a control-format file hands them over.
// The reader lives above the core targets every harness links, so its one source is compiled in here.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "foundation/SectionReader.h"
#include "model/junctions/JunctionList.h"
#include "ui/modeldata/ModelDataPreferences.cpp"  // NOLINT(bugprone-suspicious-include)
#include "model/junctions/JunctionsState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!JunctionsProgramState().TemplateJct) CreateTemplateJct();
    COMPDATA::LoadMDDefaults();
    std::istringstream file("[MODEL DATA PREFERENCES]\r\n" + std::string(reinterpret_cast<const char*>(data), size));
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[MODEL DATA PREFERENCES]", count);
    IOFILES::ReadModelDataPreferenceValues(0);
    IOFILES::ReadModelDataPreferenceValues(1);
    std::ostringstream out;
    DIALOG::WriteModelDataPreferences(out);
    return 0;
}
