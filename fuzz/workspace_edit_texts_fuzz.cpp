// The texts the workspace's edits read, on any bytes: position records of the move undo, increment and start
// number texts typed into the windows, and a pasted raw data set record (it comes from the clipboard).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "workspace/WorkspaceEdit.h"
#include "foundation/FoundationState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    int16_t index = 0, number = 0, type = 0, count = 0;
    float left = 0, top = 0;
    WORKMOD::ParseJctPositionRecord(text, index, number, left, top, type);
    std::vector<float> x, y;
    if (WORKMOD::ParsePipePositionRecord(text, index, number, count, x, y) &&
        (x.size() != static_cast<size_t>(count) + 1 || y.size() != x.size()))
        __builtin_trap();
    int16_t value = 0;
    if (WORKMOD::ReadNonZeroWholeNumber(text, value) && value == 0) __builtin_trap();

    // The open model is the harness's one model: the pasted set is resolved against its raw data.
    const Model model = OpenModel();
    if (!model.RawData()) model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    const std::vector<std::string> lines{"", text}, names{"", "RDS1"};
    std::vector<std::string> newNames;
    std::vector<int16_t> resolved;
    int32_t position = 0;
    WORKMOD::ResolvePastedRawDataSet(model, "RDS1", 1, lines, names, newNames, resolved, position);
    model.RawData()->ClearAllRawDataSets();
    return 0;
}
