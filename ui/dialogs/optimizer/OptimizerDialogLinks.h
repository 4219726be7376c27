// Installs the optimizer's answer to the object dialogs (Link<OptimizerSets>), kept apart from the interface's
// header so that the start-up code needs no declaration of it.
#pragma once

namespace OptimizerDialogs {

// Link<OptimizerSets>: the set lists, link choices and optimization parameter dialogs.
void ConnectOptimizerSets();

}  // namespace OptimizerDialogs
