// The commands of the main window that open the print dialogs to carry a window's content out, the database and
// pipe segment windows, and the developer's conversion of tees: their procedures by the command table's names.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "ui/compressor/CompressorSuggestions.h"

class MDI_Form;
class VisualForm;

namespace SHELL {

// Runs the procedure of that name; false when it is none of these.
bool RunExportProcedure(MDI_Form& main, const std::string& procedure, int32_t argument);
bool RunOpenerProcedure(MDI_Form& main, const std::string& procedure, int32_t argument);

// The file types Export As Picture offers: those the picture writer makes under the name chosen. The file dialogs
// of the File menu open on their second type, here the vector picture.
inline constexpr const char* kPictureExportFilter =
    "PNG Picture (*.png)|*.png|Scalable Vector Graphics (*.svg)|*.svg|Bitmap (*.bmp)|*.bmp|PDF Document (*.pdf)|*.pdf";

// The picture dialog in its file mode over the active window; false when cancelled.
bool ChoosePictureFileOptions(MDI_Form& main);

// Every selected junction (or, with selectedOnly false, every junction) that is a tee or wye becomes a branch at
// the same place with the same number and connections. A selected junction of another type is named in a
// message unless all are converted.
void ConvertTeesToBranches(const Model& model, bool selectedOnly);

// The operating point a compressor of the model reached in the last solution: the pressure rise is the junction's
// loss turned round, the flow the compressor's volumetric flow at its inlet, the density the static density at the
// outlet end of the pipe in the junction's first (suction) slot. Not a compressor, or not solved: no point.
CompressorSuggestions::OperatingPoint SolvedOperatingPoint(const Model& model, int16_t jctIndex);

// Scrolls the visual report so that the objects it shows (index-list mode 6) lie in the middle of its view.
void CenterVisualReportOnObjects(const Model& model, VisualForm& report, int16_t mode);

}  // namespace SHELL
