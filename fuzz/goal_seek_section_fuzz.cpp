// The "[VQK DATA]" section of a model file: the input is the file, loaded as the model reader loads the
// section, read into a manager, written back and read again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "design/goalseek/CvqkManager.h"
#include "foundation/SectionReader.h"

namespace {

void readSection(const std::string& text, GoalSeek::CvqkManager& manager) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[VQK DATA]", count);
    std::string error;
    manager.ReadAllData(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GoalSeek::CvqkManager manager;
    readSection(text, manager);
    manager.ChangeObjTag(1, 12, 40);
    std::ostringstream written;
    manager.SaveAllData(written);
    GoalSeek::CvqkManager again;
    readSection(written.str(), again);
    return 0;
}
