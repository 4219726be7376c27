// The one routine behind every "model changed": the results the change made stale are cleared (asking first
// when wanted), the model counts as unsaved, "Define All Pipes and Junctions" is unticked when asked, and the
// Model Data window rebuilds its contents when next shown. The shell is reached through DialogLinks::Shell.
#pragma once

class Model;

namespace COMPDATA {

// Whether the change leaves the results stale. An edit of the network does; a window that settled the results
// itself (rebuilt them in new units, cleared them already, or changed only how they are shown) keeps them, so
// that a change made around a run, or by the run, never takes the run's own results away.
enum class ResultsAfterChange { Clear, KeptByCaller };

// cancelled: true when the user cancelled the clearing question; then nothing else happens. With the results
// kept by the caller there is nothing to ask about. The model changed is the one marked unsaved and whose results
// are cleared; the check list and the Model Data window follow only a change of the open model.
void MarkModelChanged(const Model& model, bool resetCheckList, bool ask, bool& cancelled,
                      ResultsAfterChange results = ResultsAfterChange::Clear);
void MarkModelChanged(const Model& model, bool resetCheckList);

}  // namespace COMPDATA
