// The optimizer's printed output file ("opt_qzk.txt" beside the model), shown to the user on request.
#pragma once

#include <string>

class Model;

namespace Optimization {

// The full path of the optimizer's printed output file: the model file's folder and "opt_qzk.txt".
std::string OptimizerOutputPath(const Model& model);

// Shows the model's optimizer output file in the desktop's text viewer, or tells the user, with its path followed
// by " does not exist.", that no run has left one.
void ViewOptimizerOutputFile(const Model& model);

}  // namespace Optimization
