// The one routine behind every "model changed": the results the change made stale are cleared (asking first
// when wanted), the model counts as unsaved, "Define All Pipes and Junctions" is unticked when asked, and the
// Model Data window rebuilds its contents when next shown. The shell is reached through DialogLinks::Shell.
#pragma once

namespace COMPDATA {

// Whether the change leaves the results stale. An edit of the network does; a window that settled the results
// itself (rebuilt them in new units, cleared them already, or changed only how they are shown) keeps them, so
// that a change made around a run, or by the run, never takes the run's own results away.
enum class ResultsAfterChange { Clear, KeptByCaller };

// cancelled: true when the user cancelled the clearing question; then nothing else happens. With the results
// kept by the caller there is nothing to ask about.
void MarkModelChanged(bool resetCheckList, bool ask, bool& cancelled,
                      ResultsAfterChange results = ResultsAfterChange::Clear);
void MarkModelChanged(bool resetCheckList);

}  // namespace COMPDATA
