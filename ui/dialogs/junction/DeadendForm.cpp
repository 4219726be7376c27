#include "ui/dialogs/junction/DeadendForm.h"

namespace {

const JunctionFormSpec kDeadendSpec{"DeadendForm", "Dead End Specifications", 11,
                                    {"  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  &Status  "}, 512};

}  // namespace

DeadendForm::DeadendForm() : JunctionForm(kDeadendSpec) {}
