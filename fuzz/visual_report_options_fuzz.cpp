// A visual report option file ("*.rqn" or "*.kwm"): the input is the file, read into a settings record by the
// visual report key reader, written back as an option file and read again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/Model.h"
#include "files/VisualReportOptionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    const FilesModelModuleState& files = model.Files();
    const std::string text(reinterpret_cast<const char*>(data), size);
    VisualReportControlRecord record;
    ScenarioRecordDefaults::SetVisualReportDefaults(record, model.WorkspacePrefs());
    std::string error;
    std::istringstream file(text);
    IOFILES::ReadVisualReportOptions(files, file, record, error);

    std::ostringstream written;
    IOFILES::WriteVisualReportOptions(written, record);
    VisualReportControlRecord again;
    std::istringstream back(written.str());
    IOFILES::ReadVisualReportOptions(files, back, again, error);
    return 0;
}
