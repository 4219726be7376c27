// Answers recorded while an errand asks them, and given again when it is done a second time.
#include "platform/RememberedAnswers.h"

namespace platform {

MsgBoxResult RecordingAnswerer::message(const MessageRequest& request) {
    const MsgBoxResult answer = next_.message(request);
    log_.messages.push_back({request.text, request.style, answer, false});
    return answer;
}

MsgBoxResult ReplayingAnswerer::message(const MessageRequest& request) {
    for (std::size_t i = nextEntry_; i < log_.messages.size(); ++i) {
        AnswerLog::Entry& entry = log_.messages[i];
        if (entry.used || entry.text != request.text || entry.style != request.style) continue;
        entry.used = true;
        nextEntry_ = i + 1;
        return entry.answer;
    }
    return next_.message(request);
}

}  // namespace platform
