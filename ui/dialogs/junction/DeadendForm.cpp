/*
 * Hands the shared junction dialog its dead-end settings: title, junction type 11, tab captions
 * and help topic 512.
 */
#include "ui/dialogs/junction/DeadendForm.h"

namespace {

const JunctionFormLayout kDeadendLayout{"DeadendForm", "Dead End Specifications", 11,
                                    {"  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "}, 512};

}  // namespace

DeadendForm::DeadendForm(Model model) : JunctionForm(model, kDeadendLayout) {}
