// The start-up steps that need no window: the help and settings files named from the path objects, settings read
// without ever writing the user's file, the program's common objects, and the start-up of a batch made of them.
#pragma once

#include <functional>

class Model;

namespace IOFILES {

// The help file and the settings file (path object 5) named from the path objects, with the settings trace of
// every data file's name.
void NameSettingsFiles();

// Runs settings readers over a private copy of the settings file, so that a reader that fills in a missing section
// never writes the user's file. Nothing runs without a settings file (or with one that is not a regular file).
void ReadSettingsWithoutWriting(const std::function<void()>& readers);

// Units, the output parameters, the template junction and pipe, an empty pipe list and the settings file's
// application sections, with their traces: the object steps of every start-up. A batch reads the sections without
// writing the settings file.
void BuildCommonObjects(const Model& model, bool readSettingsWithoutWriting);

// What a batch needs before its first model, with no window made: identity, regional settings, paths, the settings
// file's controls and general preferences (read, never written) and the common objects, built for the model the
// batch starts from.
void RunBatchStartup(const Model& model);

}  // namespace IOFILES
