// A scenario's run summary and leg texts as the model file hands them back, read and written again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/results/RunArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SOLVMOD::RunSummaryRecord run;
    std::vector<SOLVMOD::CLegObject> legs(3);
    for (int16_t kind = 1; kind <= 3; ++kind) {
        SOLVMOD::UnarchiveRunSummary(kind, text, run);
        std::string again;
        SOLVMOD::ArchiveRunSummary(kind, again, run);
        SOLVMOD::UnarchiveRunSummary(kind, again, run);
    }
    for (int32_t leg = 0; leg <= 3; ++leg) {
        SOLVMOD::UnarchiveLegData(leg, text, legs);
        std::string again;
        SOLVMOD::ArchiveLegData(leg, again, legs);
    }
    return 0;
}
