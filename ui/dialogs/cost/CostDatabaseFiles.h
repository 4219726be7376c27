// The file a cost or energy cost database window opens: one of the databases the program knows, or any file.
#pragma once

#include <cstdint>
#include <string>

namespace platform::ui {
class Form;
}
namespace Optimization {
class CCostManager;
struct CostDatabaseHeader;
}  // namespace Optimization

namespace CostDatabaseFiles {

// Open 0 chooses among the known databases of the category (those of the static level shown too, at level 6 the
// knowledge-base cost file), Open 1 any file of the category; an empty path when the user cancels.
std::string ChooseFile(platform::ui::Form& owner, int open, int16_t category, int16_t staticLevel,
                       const std::string& knowledgeBaseCostFile = {});

// Writes the database over the file; false, after telling the user what failed, when it could not be written.
bool Write(const std::string& path, const Optimization::CostDatabaseHeader& header,
           const Optimization::CCostManager& manager);

}  // namespace CostDatabaseFiles
