// The open model as one document, with one owner: Open, New and Close replace it whole.
#pragma once

#include <cstdint>
#include <string>

// What the program knows of the open model's file, a piece of the model. The model's contents (pipes, junctions,
// scenarios, settings, results) are the other pieces the document owns beside it; the modules above make them anew
// when the document is replaced.
struct ModelDocument {
    // Full path of the model file, or the untitled name of a model not yet saved.
    std::string ModelFilePath;
    // The name the captions show: the file's name, "Untitled" until saved.
    std::string ModelName = "Untitled";
    // -1 when the model equals its file, 0 when it was changed since.
    int16_t ModelSavedFlag() const { return modelSavedFlag_; }
    // The one place the flag moves. A move is told to what shows the model: the title marks a changed model.
    void ModelSavedFlag(int16_t flag);

private:
    int16_t modelSavedFlag_ = -1;
};

// The modules above the foundation that keep the model's contents: all of them are made anew with the document.
// Installed at start-up; without one only the document itself is replaced.
class DocumentParts {
public:
    virtual ~DocumentParts() = default;
    virtual void MakePartsAnew() = 0;
};

// Open, New and Close: the document before goes whole, with every part the modules keep for it, so nothing of the
// model before can be read afterwards. The new document is untitled and saved. The pieces are made anew in place:
// a handle on the model stays a handle on the open one. `document` is the file piece of the model replaced.
void ReplaceDocument(ModelDocument& document);
