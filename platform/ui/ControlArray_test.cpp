/*
 * Checks how a control array and its elements share handlers, how elements are found and kept in
 * index order, and when a control tells its observers of a change. Each test builds its own small
 * form with a label array holding elements 0 and 1, records what its callbacks see in local
 * variables, and compares that record with the expected sequence. Events run synchronously, so the
 * record is complete when the call returns. Handler places come from a counter shared by the whole
 * process, so expectations rest on relative order, not on its values.
 */
#include "platform/ui/ControlArray.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

class Sheet : public Form {
public:
    Sheet() : Form("Sheet") {}
    // As a member, the array is built after the Form base and destroyed before it, so its elements
    // can register with and leave a living form.
    ControlArray<Label> LBL_Item{this, "LBL_Item", {0, 1}};
};

// Raises Click directly, without the usability check and mouse events of userClick(), so the sheet
// need not be loaded.
void click(Label& label) { label.raise(Event::Click); }

TEST(ControlArray, HandlersOfTheArrayAndOfAnElementRunInTheOrderTheyWereAdded) {
    Sheet s;
    std::vector<std::string> ran;
    s.LBL_Item.on(Event::Click, [&](EventArgs& e) { ran.push_back("array1:" + std::to_string(e.index)); });
    // The additions alternate between the array's list and the element's own, so running either
    // list first would fail the comparison.
    s.LBL_Item[1].on(Event::Click, [&](EventArgs&) { ran.push_back("own1"); });
    s.LBL_Item.on(Event::Click, [&](EventArgs& e) { ran.push_back("array2:" + std::to_string(e.index)); });
    s.LBL_Item[1].on(Event::Click, [&](EventArgs&) { ran.push_back("own2"); });
    s.LBL_Item.on(Event::DblClick, [&](EventArgs&) { ran.push_back("other event"); });

    click(s.LBL_Item[1]);
    EXPECT_EQ(ran, (std::vector<std::string>{"array1:1", "own1", "array2:1", "own2"}));
    ran.clear();
    click(s.LBL_Item[0]);  // the other element has only the array's
    EXPECT_EQ(ran, (std::vector<std::string>{"array1:0", "array2:0"}));
}

TEST(ControlArray, ALaterHandlerReachesPresentAndLaterLoadedElementsButNotUnloadedOnes) {
    Sheet s;
    std::vector<int> clicks;
    // The reference outlasts later loads: the array's vector may move, but each label stays where
    // it was allocated.
    Label& early = s.LBL_Item.load(5);
    EXPECT_FALSE(early.hasHandler(Event::Click));
    s.LBL_Item.on(Event::Click, [&](EventArgs& e) { clicks.push_back(e.index); });
    Label& late = s.LBL_Item.load(7);
    // Adding 100 tells the element's own handler (107) from the array's (7).
    late.on(Event::Click, [&](EventArgs& e) { clicks.push_back(100 + e.index); });
    EXPECT_TRUE(early.hasHandler(Event::Click));
    EXPECT_TRUE(late.hasHandler(Event::Click));
    EXPECT_FALSE(late.hasHandler(Event::DblClick));

    click(early);
    click(late);
    EXPECT_EQ(clicks, (std::vector<int>{5, 7, 107}));

    // An element loaded again after an unload starts with the array's handlers only, not its predecessor's own.
    s.LBL_Item.unload(7);
    // The unload destroyed the label behind `late`, so only the new reference may be used from
    // here.
    Label& again = s.LBL_Item.load(7);
    clicks.clear();
    click(again);
    EXPECT_EQ(clicks, (std::vector<int>{7}));
    // A control on its own keeps its handlers to itself.
    Label single{&s, "LBL_Single"};
    EXPECT_FALSE(single.hasHandler(Event::Click));
}

TEST(ControlArray, AHandlerAddedWhileAnEventRunsWaitsForTheNextEvent) {
    Sheet s;
    int added = 0, own = 0;
    s.LBL_Item.on(Event::Click, [&](EventArgs&) {
        // This grows the very list raise() is walking, so it also covers raise() running a copy of
        // the handler.
        s.LBL_Item.on(Event::Click, [&](EventArgs&) { ++added; });
        s.LBL_Item[0].on(Event::Click, [&](EventArgs&) { ++own; });
    });
    click(s.LBL_Item[0]);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(own, 0);
    click(s.LBL_Item[0]);  // the first round's additions run; the second round's wait again
    EXPECT_EQ(added, 1);
    EXPECT_EQ(own, 1);
}

TEST(ControlArray, ElementsStayInIndexOrderWhateverOrderTheyAreLoadedAndUnloadedIn) {
    Sheet s;
    // Indexes past the direct lookup's range and below zero are found through the ordered list.
    for (int i : {9, 4, 70000, -3, 6}) s.LBL_Item.load(i).setTag(std::to_string(i));
    // 9 and 70000 are appended when loaded; 4, -3 and 6 are inserted between or before others.
    EXPECT_EQ(s.LBL_Item.indexes(), (std::vector<int>{-3, 0, 1, 4, 6, 9, 70000}));
    EXPECT_EQ(s.LBL_Item.lbound(), -3);
    EXPECT_EQ(s.LBL_Item.ubound(), 70000);
    s.LBL_Item.unload(4);
    s.LBL_Item.unload(70000);
    s.LBL_Item.unload(-3);
    // The search for 4 now stops at 6, and the differing index makes unload() throw.
    EXPECT_THROW(s.LBL_Item.unload(4), std::out_of_range);
    EXPECT_THROW(s.LBL_Item[70000], std::out_of_range);
    EXPECT_FALSE(s.LBL_Item.exists(-3));
    std::vector<std::string> seen;
    for (auto& [index, label] : s.LBL_Item) seen.push_back(std::to_string(index) + "=" + label->tag());
    EXPECT_EQ(seen, (std::vector<std::string>{"0=", "1=", "6=6", "9=9"}));
    EXPECT_EQ(s.LBL_Item[9].index(), 9);
    // The form lists each loaded element once and forgets the unloaded ones.
    EXPECT_EQ(s.controls().size(), 4u);
    EXPECT_EQ(s.findControl("LBL_Item", 4), nullptr);
    EXPECT_EQ(s.findControl("LBL_Item", 6), &s.LBL_Item[6]);
}

TEST(ControlArray, ACaptionEqualToThePresentOneIsNoChange) {
    Sheet s;
    std::vector<std::string> changes;
    s.LBL_Item[0].subscribe([&](const Change& c) { changes.push_back(c.property); });
    const std::string longText = "a caption longer than any short string";
    s.LBL_Item[0].setCaption(longText);
    s.LBL_Item[0].setCaption(longText);
    s.LBL_Item[0].setCaption(std::string(longText));
    s.LBL_Item[0].setCaption("short");
    EXPECT_EQ(s.LBL_Item[0].caption(), "short");
    // Four calls, two changes: the first long caption and then "short".
    EXPECT_EQ(changes, (std::vector<std::string>{"Caption", "Caption"}));
    EXPECT_EQ(longText, "a caption longer than any short string");  // the caller's text is left as it was
}

TEST(Observable, ObserversMayUnsubscribeWhileToldAndTicketsNeverRepeat) {
    Sheet s;
    Label& label = s.LBL_Item[0];
    std::vector<std::string> told;
    int first = 0;
    // The ticket is known only after subscribe() returns, so the callback captures the variable by
    // reference and reads it when told.
    first = label.subscribe([&](const Change& c) {
        told.push_back("first " + c.property);
        label.unsubscribe(first);
    });
    const int second = label.subscribe([&](const Change& c) { told.push_back("second " + c.property); });
    EXPECT_NE(first, second);
    label.setLeft(10);
    label.setTop(20);
    // Removing the first observer during the round must not make the second miss "Left".
    EXPECT_EQ(told, (std::vector<std::string>{"first Left", "second Left", "second Top"}));
    label.unsubscribe(second);
    label.unsubscribe(second);  // twice is harmless
    const int third = label.subscribe([](const Change&) {});
    // A reused ticket would let a late unsubscribe() with an old number remove someone else's
    // observer.
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    told.clear();
    label.setLeft(30);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace platform::ui
