// Answers recorded on a first read and given again on the second: each box once, in order, the others passed on.
#include "platform/RememberedAnswers.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

MessageRequest box(const std::string& text, int style) {
    MessageRequest request;
    request.text = text;
    request.style = style;
    return request;
}

TEST(RememberedAnswers, ABoxAnsweredOnceIsAnsweredSoAgainAndANewOneIsAsked) {
    ScriptedAnswerer person;
    person.answerMessage(vbNo);
    person.answerMessage(vbNo);
    AnswerLog log;
    {
        RecordingAnswerer recording(person, log);
        EXPECT_EQ(recording.message(box("Open it anyway?", vbYesNoCancel)), vbNo);
        EXPECT_EQ(recording.message(box("Rename it?", vbYesNo)), vbNo);
    }
    ASSERT_EQ(person.messages.size(), 2u);

    person.answerMessage(vbCancel);
    ReplayingAnswerer replaying(person, log);
    const struct {
        const char* text;
        int style;
        MsgBoxResult answer;
        size_t asked;  // boxes the person has seen after this one
    } boxes[] = {
        {"Save changes?", vbYesNoCancel, vbCancel, 3},  // never recorded: the person is asked
        {"Open it anyway?", vbYesNoCancel, vbNo, 3},     // recorded: answered as then, not shown
        {"Rename it?", vbYesNo + vbQuestion, vbYes, 4},  // other buttons: another box, asked (its default)
        {"Rename it?", vbYesNo, vbNo, 4},
        {"Open it anyway?", vbYesNoCancel, vbYes, 5},    // each recorded answer is given once
    };
    for (const auto& entry : boxes) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(replaying.message(box(entry.text, entry.style)), entry.answer);
        EXPECT_EQ(person.messages.size(), entry.asked);
    }
}

}  // namespace
}  // namespace platform
