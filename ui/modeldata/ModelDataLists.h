// The General section's three lists of the Model Data window: the model's reference and general input texts,
// the notes of the scenario, pipes and junctions, and a readable listing of goal seek variables and goals.
#pragma once

#include <string>
#include <vector>

#include "files/Model.h"

namespace platform::ui {
class ListBox;
class TabStrip;
}  // namespace platform::ui

namespace INPUTMOD {

// Notes keep their line breaks as this one character.
inline constexpr char kNotesLineBreak = '\x15';

// Every piece between line-break placeholders, the last one included; empty pieces are kept.
std::vector<std::string> SplitNotes(const std::string& notes);

void FillModelDataGeneral(const Model& model, platform::ui::ListBox& list);
// Pipes and junctions in the sorted order of the window.
void FillModelDataNotes(const Model& model, platform::ui::ListBox& list);
// Adds the "Goal Seek and Control" tab when the strip lacks it.
void FillGoalSeekModelDataTab(const Model& model, platform::ui::TabStrip& generalTabs, platform::ui::ListBox& list);

}  // namespace INPUTMOD
