// A model file read whole into a model of its own beside the open one, before the open one is replaced by it.
#pragma once

#include <string>

#include "files/ModelReadAside.h"

namespace WORKMOD {

// Reads the file into model pieces of its own, which no view shows and none of the open model's owners (its
// workspace, graph, preference and database parts, its run) hears of; the open model stays as it is. What the read asks
// is asked, and a file that is no model or stops short says why. A model read whole may still be refused by the
// shell (more objects than the workspace holds).
class ModelReaderAside final : public DIALOG::ModelReaderAside {
public:
    bool ReadsWhole(const std::string& path) override;
};

}  // namespace WORKMOD
