// The settings file at start-up and shutdown: which sections are read when the main window is about to be
// shown, which preference groups are read when a model is created or opened, which sections are written at
// exit, and the support information file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/Model.h"

namespace IOFILES {

// One section reader or writer of the start-up and shutdown sequences.
enum class SettingsStep : int16_t {
    Highlight,
    LastFiles,
    Primary,
    Language,
    GeneralPreferences,
    AdvancedFeatures,
    PrinterFont,
    UnitGroup,
    ModelDataGroup,
    ToolboxGroup,
    ParameterGroup,
    WorkspaceGroup,
    GraphGroup,
    Layout,
};

// Runs the steps; ProgramSettingsSteps runs the program's own readers and writers, tests record the calls.
class SettingsSteps {
public:
    virtual ~SettingsSteps() = default;
    virtual void Read(SettingsStep step, int16_t mode) = 0;
    // False when the section could not be written.
    virtual bool Write(SettingsStep step) = 0;
    // The "Save Window Positions On Exit" tool (1635) is checked.
    virtual bool SaveWindowPositionsOnExit() const = 0;
};

// The model data group, whose reader belongs to the Model Data window's layer. Without one the group keeps
// what it holds.
class WindowPreferenceGroups {
public:
    virtual ~WindowPreferenceGroups() = default;
    virtual void ReadModelDataPreferences(int16_t mode) = 0;
};

// The program's readers and writers. The unit, parameter and workspace groups are read into the model given; the
// steps made without one (the start-up's and the shutdown's, which have no model groups) read none.
class ProgramSettingsSteps final : public SettingsSteps {
public:
    ProgramSettingsSteps() = default;
    explicit ProgramSettingsSteps(const Model& model) : model_(model) {}
    void Read(SettingsStep step, int16_t mode) override;
    bool Write(SettingsStep step) override;
    bool SaveWindowPositionsOnExit() const override;

private:
    std::optional<Model> model_;
};

// Highlight, recent files, command bar and print settings, language, general preferences (mode 0, which
// starts the automatic saving), advanced features, printer font; nothing when the file cannot be opened.
void ReadApplicationInitializationFile(SettingsSteps& steps);
void ReadApplicationInitializationFile();
// The preference groups in the order unit, model data, toolbox, parameter, workspace, graph; nothing when the
// file cannot be opened.
void Read_INI_File(int16_t mode, SettingsSteps& steps);
// The program's own steps, the model groups into `model`.
void Read_INI_File(const Model& model, int16_t mode);
// Recent files, highlight, general preferences, command bar and print settings, and the window layout when
// its tool is checked; a failed section does not stop the next. True when every section was written.
bool WriteShutdownPreferences(SettingsStep* failedFirst, SettingsSteps& steps);
bool WriteShutdownPreferences();

// The first nine lines of "support.fil" in the program's folder, each ended by CR LF; "" when it cannot be read.
std::string ReadSupportFile();

}  // namespace IOFILES
