// Optimization control-format files and constraint-set sections: the first byte picks the reader, the rest is
// the file. What a constraint-set section reads is written back and read again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/OptimizationPreferencesFile.h"
#include "files/OptimizationParameters.h"
#include "platform/Prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream file(text);
    if ((data[0] & 1) == 0) {
        OptimizationControlRecord record;
        Optimization::InitOptimizationParameters(record, false, (data[0] & 2) != 0);
        Optimization::ReadOptimizationPreferences(record, file);
        std::ostringstream written;
        Optimization::WriteOptimizationPreferences(written, record);
        return 0;
    }
    static const int16_t kSetTypes[] = {-1, 0, 9, 17};
    const int16_t setType = kSetTypes[(data[0] >> 1) & 3];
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
    return 0;
}
