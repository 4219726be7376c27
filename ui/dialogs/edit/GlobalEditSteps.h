// The steps the global pipe and junction edit windows share: listing the objects a change could not be applied to,
// and accepting the changes made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GlobalEdit {

// The problem lines, each once, in the information window under its caption and header; nothing when none.
void ListChangeProblems(const std::vector<std::string>& problems, const std::string& caption, const std::string& header,
                        int32_t helpTopic);

// The model is marked changed (which may ask to clear results) and the workspace shows the new object status;
// false when the user kept the results and so the changes must stay open.
bool AcceptChanges();

}  // namespace GlobalEdit
