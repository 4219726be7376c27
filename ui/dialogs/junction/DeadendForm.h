// "Dead End Specifications": the dialog of a dead end, which has nothing beyond the junction dialog frame.
#pragma once

#include "ui/dialogs/junction/JunctionForm.h"

class DeadendForm : public JunctionForm {
public:
    explicit DeadendForm(Model model);

protected:
    // A dead end is re-evaluated after every OK, whoever opened it.
    bool RunsAfterEditUpdate() const override { return true; }
};
