// Older valve records that name their handbook loss by a component name.
#include "model/junctions/JunctionCustomLossItem.h"

#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "platform/Prompt.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// A gate valve of the catalog (category 2) and an elbow (category 1) under the same type text.
const std::vector<std::string> kCatalog = {
    "1,200003,1,2,Gate,Full Bore,2,50,Gate valve,Crane TP-410,-3,8",
    "1,100001,1,1,Gate,Full Bore,1,90,Elbow,Crane TP-410,-3,30",
};

// A junction type that records what the record conversion hands it.
class RecordingValveType : public CJctGenericTestType {
public:
    RecordingValveType() : CJctGenericTestType(8) {}
    void SetHandbookLossItem(int32_t addLossId) override { handed.push_back(addLossId); }
    std::vector<int32_t> handed;
};

std::unique_ptr<CJctType> makeRecordingValve() { return std::make_unique<RecordingValveType>(); }

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class CustomLossItemTest : public JunctionTest {
protected:
    // The model the records are read into: the built-in preferences.
    PipesModelModuleState readInto;
    CustomLossItemTest() : answerScope_(answers) {
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        auto entry = std::make_shared<CCustomJct>();
        entry->JctType = 8;
        entry->CustomName = "Plant Gate";
        JunctionsProgramState().CustomJcts.push_back(entry);
    }
    ~CustomLossItemTest() override { JunctionsProgramState().CustomJcts.assign(1, nullptr); }

    // The catalog valve's name as the valve list shows it, typed in other capitals.
    std::string valveListName() const {
        return lowerCase(PipesState().AddLossMgr->AddLossItem(PipesState().AddLossMgr->GetAddLossIndex(200003))->GetDisplayName(4, true));
    }

    // A valve's record as files of version 2 wrote it, naming its loss component.
    static std::string versionTwoValveRecord(const std::string& customName) {
        return "8,8,16,1,Old,1,4,100,200,1,0,3,0,0,55.5,feet,0,0,0,None,1,0,0,None,0,None,0," + customName +
               ",None,-1,0,,1,-999999,-999999,-999999,-999999,1,5,-1,-1,24,2,hi,9,9,9,9,9";
    }

    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    ScopedFittingsCatalog catalog{kCatalog};
    JctTypeFactory::Scoped valveMaker{8, &makeRecordingValve};

private:
    platform::ScopedAnswerer answerScope_;
};

TEST_F(CustomLossItemTest, LibraryEntriesAreFoundWithoutRegardToCase) {
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("plant GATE"), 1);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("Plant Gate 2"), 0);
}

// The library is rebuilt in the same storage with the same size (as reading the databases again does): the look-up
// answers from the list as it now stands, the first entry of the name, and by type when one is asked for.
TEST_F(CustomLossItemTest, ALibraryRebuiltInPlaceIsReadAsItNowStands) {
    auto& library = JunctionsProgramState().CustomJcts;
    auto entry = [](int16_t type, const char* name) {
        auto component = std::make_shared<CCustomJct>();
        component->JctType = type;
        component->CustomName = name;
        return component;
    };
    library.push_back(entry(2, "Tank Gate"));
    const auto* storage = library.data();
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("Tank Gate"), 2);
    library[1] = entry(2, "Tank Gate");
    library[2] = entry(8, "Tank Gate");
    ASSERT_EQ(library.data(), storage);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("tank gate"), 1);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("Plant Gate"), 0);
    struct Case {
        int16_t type;
        int16_t position;
    };
    for (const Case c : {Case{2, 1}, Case{8, 2}, Case{0, 1}, Case{9, 0}})
        EXPECT_EQ(CUSTOM::FindCustomJunctionByNameAndType("TANK gate", c.type), c.position) << c.type;
    EXPECT_EQ(CUSTOM::FindCustomJunctionByNameAndType("NA", 0), 0);
}

// The empty text and "NA" name no component and are never looked for; "None" is an ordinary name.
TEST_F(CustomLossItemTest, UndefinedNamesAreNotLookedFor) {
    for (const char* name : {"NA", "na", "None"}) {
        auto entry = std::make_shared<CCustomJct>();
        entry->CustomName = name;
        JunctionsProgramState().CustomJcts.push_back(entry);
    }
    JunctionsProgramState().CustomJcts.push_back(nullptr);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName(""), 0);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("na"), 0);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("NONE"), 4);
    JunctionsProgramState().CustomJcts.resize(3);
    EXPECT_EQ(CUSTOM::FindCustomJunctionByName("None"), 0);
}

TEST_F(CustomLossItemTest, NamesAreLookedUpInTheLibraryThenTheCatalogValves) {
    EXPECT_EQ(Junction::LoadCustomLossItem("None", false), 0);
    EXPECT_EQ(Junction::LoadCustomLossItem("", false), 0);
    EXPECT_EQ(Junction::LoadCustomLossItem("PLANT gate", false), -1);
    EXPECT_EQ(Junction::LoadCustomLossItem(valveListName(), false), PipesState().AddLossMgr->GetAddLossIndex(200003));
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(CustomLossItemTest, AMissingNameIsReportedUnlessQuiet) {
    EXPECT_EQ(Junction::LoadCustomLossItem("Old Gate", true), 0);
    EXPECT_TRUE(answers->messages.empty());

    EXPECT_EQ(Junction::LoadCustomLossItem("Old Gate", false), 0);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->messages[0].text,
              "Error reading in custom junction component 'Old Gate'. This component is no longer in your user data "
              "file.");
    EXPECT_EQ(answers->messages[0].style, platform::vbExclamation);
    EXPECT_EQ(answers->messages[0].title, Version::Texts().AppTitle);
}

TEST_F(CustomLossItemTest, AVersionTwoValveNamingACatalogValveBecomesAHandbookValve) {
    auto jct = junction(8);
    jct->ParseData(readInto, nullptr, versionTwoValveRecord(valveListName()), false, 2);
    EXPECT_EQ(dynamic_cast<RecordingValveType&>(*jct->SpecificJunctionType()).handed, std::vector<int32_t>{200003});
    EXPECT_EQ(jct->CustomName, "None");
}

TEST_F(CustomLossItemTest, AVersionTwoValveWithoutACatalogItemKeepsItsOwnLoss) {
    struct Case {
        std::string name;
        size_t messages;
    };
    for (const Case& c : {Case{"Plant Gate", 0}, Case{"Old Gate", 1}}) {
        answers->messages.clear();
        auto jct = junction(8);
        jct->ParseData(readInto, nullptr, versionTwoValveRecord(c.name), false, 2);
        EXPECT_EQ(dynamic_cast<RecordingValveType&>(*jct->SpecificJunctionType()).handed, std::vector<int32_t>{0})
            << c.name;
        EXPECT_EQ(jct->CustomName, c.name);
        EXPECT_EQ(answers->messages.size(), c.messages) << c.name;
    }
}

TEST_F(CustomLossItemTest, RecordsOfLaterVersionsAreNotConverted) {
    auto jct = junction(8);
    jct->ParseData(readInto, nullptr, versionTwoValveRecord(valveListName()), false, 0);
    EXPECT_TRUE(dynamic_cast<RecordingValveType&>(*jct->SpecificJunctionType()).handed.empty());
    auto dead = junction(11);
    std::string record = versionTwoValveRecord(valveListName());
    record.replace(0, 1, "11");
    dead->ParseData(readInto, nullptr, record, false, 2);
    EXPECT_EQ(dead->CustomName, valveListName());
}

}  // namespace
