#include "foundation/NameIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NamedLibrary {
    std::vector<std::string> names{""};  // position 0 unused, as in the libraries
    NameIndex index;
    int32_t find(const std::string& name) {
        return index.Find(name, static_cast<int32_t>(names.size()) - 1, names.data(),
                          [this](int32_t i) -> const std::string& { return names[static_cast<size_t>(i)]; });
    }
};

TEST(NameIndex, FirstPositionOfANameWithoutRegardToCase) {
    NamedLibrary library;
    library.names = {"", "Air", "Water", "AIR", "Steam"};
    EXPECT_EQ(library.find("air"), 1);
    EXPECT_EQ(library.find("STEAM"), 4);
    EXPECT_EQ(library.find("Nitrogen"), 0);
    EXPECT_EQ(library.find(""), 0);
}

// Changes made in place behind the index's back (a rename, the last item moved into a removed one's place) never
// give an item of another name.
TEST(NameIndex, ChangesInPlaceAreSeen) {
    NamedLibrary library;
    library.names.reserve(10);
    library.names = {"", "Air", "Water", "Steam"};
    ASSERT_EQ(library.find("Water"), 2);
    library.names[2] = "Brine";
    EXPECT_EQ(library.find("Water"), 0);
    EXPECT_EQ(library.find("brine"), 2);
    library.names[1] = library.names[3];
    library.names.pop_back();
    EXPECT_EQ(library.find("Steam"), 1);
    EXPECT_EQ(library.find("Air"), 0);
    library.names.push_back("Air");
    EXPECT_EQ(library.find("air"), 3);
}

}  // namespace
