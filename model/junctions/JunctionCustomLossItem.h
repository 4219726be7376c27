// Older valve records name their loss by a component name: an entry of the user's junction library, or a
// handbook valve of the fittings catalog.
#pragma once

#include <cstdint>
#include <string>

namespace CUSTOM {

// The position (1..) in CustomJcts of the library entry of that name, letters compared without regard to case;
// 0 when there is none.
int16_t FindCustomJunctionByName(const std::string& name);

// The same among the entries of one junction type (0: any type): an edit of one type's section of a database
// file reaches only that type's entry, whatever entry of another type carries the same name.
int16_t FindCustomJunctionByNameAndType(const std::string& name, int16_t jctType);

}  // namespace CUSTOM

namespace Junction {

// 0 for an undefined name; -1 for an entry of the user's library; otherwise the catalog position of the first
// valve item whose valve-list name (with its source letter) equals the name, capitals compared. Not found: 0,
// after telling the user unless quiet.
int32_t LoadCustomLossItem(const std::string& name, bool quiet);

}  // namespace Junction
