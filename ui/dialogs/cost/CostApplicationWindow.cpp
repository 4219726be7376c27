#include "ui/dialogs/cost/CostApplicationWindow.h"

#include "ui/dialogs/cost/CostApplyMgrForm.h"

void CostApplicationWindow::SetupForm(int32_t objectType, int16_t objectIndex) {
    CostApplyMgrForm manager;
    manager.SetupForm(objectType, objectIndex);
}
