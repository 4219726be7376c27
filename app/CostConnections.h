// The cost layer's part of the program's connections: the connected cost databases' readers, and the cost report
// and cost-source tables of the Output window and of output built without it, the cost settings' services and the
// Cost Application Manager that the dialogs open.
#pragma once

namespace StartUp {

void ConnectCostLayer();

}  // namespace StartUp
