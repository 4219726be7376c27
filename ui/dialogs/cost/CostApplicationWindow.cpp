/*
 * Hands each request to a local form that lives until its modal Show returns.
 */
#include "ui/dialogs/cost/CostApplicationWindow.h"

#include "files/Model.h"
#include "ui/dialogs/cost/CostApplyMgrForm.h"

void CostApplicationWindow::SetupForm(const Model& model, int32_t objectType, int16_t objectIndex) {
    CostApplyMgrForm manager(model);
    manager.SetupForm(objectType, objectIndex);
}
