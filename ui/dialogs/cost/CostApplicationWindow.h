// The Cost Application Manager behind the pipe, junction and pipe optimization dialogs' Cost Application buttons
// and the main window's cost application command: a fresh window for every opening.
#pragma once

#include <cstdint>

#include "ui/common/CostApplicationLink.h"

class CostApplicationWindow : public CostApplication {
public:
    void SetupForm(const Model& model, int32_t objectType, int16_t objectIndex) override;
};
