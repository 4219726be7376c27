// Optimization control-format files, constraint-set sections, range-set sections and component-list sections:
// the first byte picks the reader, the rest is the file. What a section reads is written back and read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/OptimizationPreferencesFile.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/Model.h"
#include "files/OptimizationParameters.h"
#include "platform/Prompt.h"
#include "design/optimizer/OptimizationState.h"

namespace {

void preferences(std::istream& file, bool goalSeek) {
    OptimizationControlRecord record;
    Optimization::InitOptimizationParameters(record, false, goalSeek);
    Optimization::ReadOptimizationPreferences(record, file);
    std::ostringstream written;
    Optimization::WriteOptimizationPreferences(written, record);
}

void constraintSets(std::istream& file, int16_t setType) {
    Optimization::CConstraintManager manager;
    manager.InitializeConstraintTypes(setType);
    int16_t error = 0;
    manager.ReadConstraintSetsFromFile(file, error);
    std::ostringstream written;
    written << "Number Constraint Sets =" << manager.NumConstraintSets() << "\r\n";
    for (int16_t i = 1; i <= manager.NumConstraintSets(); ++i) manager.WriteConstraintSet(i, written, i);
    Optimization::CConstraintManager reread;
    reread.InitializeConstraintTypes(setType);
    std::istringstream again(written.str());
    reread.ReadConstraintSetsFromFile(again, error);
}

void rangeSetsAndLists(std::istream& file, int which) {
    Optimization::ClearOptimizationSets(model);
    switch (which) {
        case 0: Optimization::ReadPipeSizeRangesSection(model, file); break;
        case 1: Optimization::ReadControlValveListsSection(OpenModel(), file); break;
        case 2: Optimization::ReadCompressorListsSection(OpenModel(), file); break;
        default: Optimization::ReadJunctionListsSection(OpenModel(), file); break;
    }
    std::ostringstream written;
    Optimization::WritePipeSizeRangesSection(model, written, 1, Optimization::NumPipeSizeRanges(model), 0, 0);
    Optimization::WriteControlValveListsSection(model, written);
    Optimization::WriteCompressorListsSection(model, written);
    Optimization::WriteJunctionListsSection(model, written);
    Optimization::ClearOptimizationSets(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        Optimization::InitializeConstraintManagers(model);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream file(text);
    static const int16_t kSetTypes[] = {-1, 0, 9, 17};
    const int detail = (data[0] >> 2) & 3;
    switch (data[0] & 3) {
        case 0: preferences(file, detail != 0); break;
        case 1: constraintSets(file, kSetTypes[detail]); break;
        default: rangeSetsAndLists(file, detail); break;
    }
    return 0;
}
