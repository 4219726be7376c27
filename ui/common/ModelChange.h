// The one routine behind every "model changed": the results the change made stale are cleared (asking first
// when wanted), the model counts as unsaved, "Define All Pipes and Junctions" is unticked when asked, and the
// Model Data window rebuilds its contents when next shown. The shell is reached through DialogLinks::Shell.
#pragma once

namespace COMPDATA {

// cancelled: true when the user cancelled the clearing question; then nothing else happens.
void MarkModelChanged(bool resetCheckList, bool ask, bool& cancelled);
void MarkModelChanged(bool resetCheckList);

}  // namespace COMPDATA
