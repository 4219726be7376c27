#pragma once
// Where the chemical property library keeps its data files (the search path "ChemLibDataPath"). The settings
// layer provides it as Link<FLUID::ChemLibDataFolder>; without one the files are looked for in the current folder.
// The fluid list and a run's mixture set-up both read the library, so both ask this one place.
#include <string>

namespace FLUID {

class ChemLibDataFolder {
public:
    virtual ~ChemLibDataFolder() = default;
    virtual std::string Folder() const = 0;
};

}  // namespace FLUID
