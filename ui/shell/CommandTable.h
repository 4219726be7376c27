// The command table of the main window's command bar: every tool's id, caption, category and the procedure a
// click runs (with its argument), the bands with their tools in order, and the built-in layout made from them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/shell/MDIForm.h"

namespace platform::ui {
class CommandBar;
}

namespace SHELL {

using ::CommandProcedures;

// The layout version the built-in layout carries in the tag of tool 1907 on "MenuHelp".
inline constexpr int32_t kBuiltInLayoutVersion = 1;

struct CommandEntry {
    int32_t Id = 0;
    const char* Caption = "";
    // The procedure of the main window a click runs; empty for a drop-down or a label (only the common steps
    // follow). A name beginning with "@" is handled in place by the dispatch.
    const char* Procedure = "";
    int32_t Argument = 0;
    const char* Category = "";
};

struct BandTool {
    int32_t Id = 0;
    // The band this tool opens as its drop-down on this band; empty for none.
    const char* SubBand = "";
};

struct BandEntry {
    const char* Name = "";
    std::vector<BandTool> Tools;
};

const std::vector<CommandEntry>& CommandEntries();
// The entry of an id; null for an id the table does not hold.
const CommandEntry* FindCommand(int32_t toolId);
const std::vector<BandEntry>& CommandBands();
// The keys that run a command from anywhere in the main window, as the layout writes them ("Ctrl+S", "Del", "F1"):
// the usual ones of a document program's File, Edit and Help commands, and Find and Run.
const std::vector<std::pair<int32_t, const char*>>& CommandShortcuts();
// Builds the whole built-in layout on an empty bar: tools, bands in order, sub-bands, and the layout version.
// The picture each tool bar command shows, by tool id.
const std::map<int32_t, std::string>& CommandPictures();
void BuildBuiltInLayout(platform::ui::CommandBar& bar);

// The dispatch of a click: the procedure of the id's entry, with the in-place ones resolved here.
class MainCommands : public CommandTable {
public:
    explicit MainCommands(CommandProcedures& procedures) : procedures_(procedures) {}
    void RunCommand(int32_t toolId) override;

private:
    CommandProcedures& procedures_;
};

}  // namespace SHELL
