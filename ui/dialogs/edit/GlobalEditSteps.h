// The steps the global pipe and junction edit windows share: listing the objects a change could not be applied to,
// and accepting the changes made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Model;
class SelectSpecialResults;

namespace platform::ui {
class Form;
class ListBox;
}  // namespace platform::ui

namespace GlobalEdit {

// The select special window for one kind of object (1 junctions, 2 pipes), opened over the owner on the list's
// selection; unless the user cancels, its choice becomes the list's selection. Its output-property criteria compare
// the results handed (none: the window's opener has no run).
void SelectSpecial(const Model& model, SelectSpecialResults* results, platform::ui::ListBox& list, int16_t objectType,
                   platform::ui::Form& owner);

// The problem lines, each once, in the information window under its caption and header; nothing when none.
void ListChangeProblems(const std::vector<std::string>& problems, const std::string& caption, const std::string& header,
                        int32_t helpTopic);

// The change of the ticked rows made to the objects selected in the list (kind 0 pipes, 1 junctions; objects names
// them in the warnings): refused with a warning while no object or no parameter is chosen, and when the user keeps
// the results; the first change of a visit takes the snapshot that Cancel puts back. True when it was made.
bool ApplyChanges(const Model& model, const platform::ui::ListBox& list, bool anyRowChecked, const std::string& objects, int16_t kind,
                  bool& backupTaken, const std::function<void()>& apply);
// Cancel of the window: with changes made, the user is asked and the snapshot put back with the workspace's labels
// and picture; false when the user keeps the changes.
bool CancelChanges(const Model& model, const std::string& objects, int16_t kind, bool& backupTaken);

// The model is marked changed (which may ask to clear results) and the workspace shows the new object status;
// false when the user kept the results and so the changes must stay open.
bool AcceptChanges(const Model& model);

}  // namespace GlobalEdit
