// The arrangement of the Output window: which of its General, Pipes and Junctions sections show, stacked from
// top to bottom, and the time bar of extended-time models laid over the bottom.
#pragma once

class OutputForm;

namespace OUTPUT {

// Shows and places the sections by the view chosen on the main window's command bar; afterwards an empty pipe
// table or all-junction table (at most one row or one column) is hidden. A minimised window is left as it is.
void ArrangeOutputWindow(OutputForm& form);

// The placing itself for the three sections.
void LayoutOutputSections(OutputForm& form, bool general, bool pipes, bool junctions);

}  // namespace OUTPUT
