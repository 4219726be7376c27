// What the pipe's sizing, cost and result code asks of the optimizer, the cost databases and the result
// extraction above it. A model's range sets come with its pipe list (PipeListModuleState::RangeSets); the others
// are registered at start-up. Without them a range set is never found, no cost database counts as connected and a
// link text is empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/pipes/PipeSection.h"
#include "platform/Link.h"

// One member of a pipe size range set: a catalog size and type with its section in feet.
struct PipeSizeRangeMember {
    std::string Size;
    std::string Type;
    double IDFeet = 0;
    double WidthFeet = 0;
    double HeightFeet = 0;
};

// The optimizer's pipe size range sets (positions 1 to the set count).
class PipeSizeRangeSets {
public:
    virtual ~PipeSizeRangeSets() = default;
    // The set whose name equals the name exactly, searching from the last set back; 0 when none.
    virtual int16_t FindPipeSizeRangeIndex(const std::string& setName) const = 0;
    // The set exists, its material equals the material and a member has exactly that size and type.
    virtual bool IsSizeInPipeSizeRange(const std::string& material, const std::string& size, const std::string& type,
                                       const std::string& setName) const = 0;
    virtual bool IsContinuous(int16_t set) const = 0;
    // 4: a set of rectangular ducts.
    virtual int16_t Geometry(int16_t set) const = 0;
    virtual int16_t NumMembers(int16_t set) const = 0;
    // The catalog material every member of the set is made of.
    virtual std::string Material(int16_t set) const = 0;
    // The descriptions of the cost databases that may price the set's sizes ("%ALL%" for all connected ones).
    virtual std::vector<std::string> CostDatabases(int16_t set) const = 0;
    // Records on the set's member the position of the unique pipe its size and type joined.
    virtual void UniquePipeIndex(int16_t set, int16_t member, int16_t uniquePipe) = 0;
    virtual PipeSizeRangeMember Member(int16_t set, int16_t member) const = 0;
    // 0 for a set made in the size range dialog; the catalog restriction of the pipe dialog then falls back to the
    // set's middle member when the pipe's own size is not in the set.
    virtual int16_t OptionFlag(int16_t set) const {
        (void)set;
        return 0;
    }
    // The set's name as the lists show it.
    virtual std::string SetName(int16_t set) const {
        (void)set;
        return {};
    }
    // The set's list of cost database descriptions, as the cost application edits it: emptied; a description
    // appended unless the list holds it; one removed. Without them the list stays as it is.
    virtual void ClearCostDatabases(int16_t set) { (void)set; }
    virtual void AddCostDatabase(int16_t set, const std::string& description) {
        (void)set;
        (void)description;
    }
    virtual void RemoveCostDatabase(int16_t set, const std::string& description) {
        (void)set;
        (void)description;
    }
};

// The result extraction's sizing-link text of a pipe (sizing mode 5 or 1 and its LinkData).
class PipeLinkTexts {
public:
    virtual ~PipeLinkTexts() = default;
    virtual std::string GetPipeLinkText(int16_t optimizeFlag, int16_t linkData) const = 0;
};

// The connected databases by the description the cost settings name them with.
class CostDatabaseDescriptions {
public:
    virtual ~CostDatabaseDescriptions() = default;
    // The position of the connected database with that description, case ignored; 0 when none.
    virtual int16_t FindDatabaseByDescription(const std::string& description) const = 0;
};

using PipeLinkTextsLink = Link<PipeLinkTexts>;
using CostDatabaseDescriptionsLink = Link<CostDatabaseDescriptions>;
