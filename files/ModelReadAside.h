// A model file read whole beside the open model, to learn whether it can replace it before the open one goes.
#pragma once

#include <cstdint>
#include <string>

class Model;

namespace DIALOG {

// The window layer's read aside: the file read whole into a model of its own beside the open one, which stays as
// it is, asking what the read asks and saying why a file cannot be opened; true when it can replace the open model.
// Without one every file is read into the open model only.
class ModelReaderAside {
public:
    virtual ~ModelReaderAside() = default;
    virtual bool ReadsWhole(const std::string& path) = 0;
};

// ReadModelFile into a model beside the open one, which keeps what the reader holds for it (the sections kept as
// read, what the last read chose).
int16_t ReadModelFileAside(const Model& model, const std::string& path);

}  // namespace DIALOG
