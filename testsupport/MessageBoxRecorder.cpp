/*
 * Installs a handler that logs each message box and answers it at once, using two process-wide
 * lists that tests can read, fill and clear.
 */
#include "MessageBoxRecorder.h"

std::vector<RecordedBox>& RecordedBoxes()
{
    static std::vector<RecordedBox> boxes;
    return boxes;
}

std::deque<int>& QueuedAnswers()
{
    static std::deque<int> answers;
    return answers;
}

void ClearRecordedBoxes()
{
    RecordedBoxes().clear();
    QueuedAnswers().clear();
}

void InstallMessageBoxRecorder()
{
    SetMessageBoxHandler([](const MessageBoxRequest& r) {
        RecordedBoxes().push_back({r.text, r.caption, r.style, r.button1, r.button2});
        if (!QueuedAnswers().empty()) {
            // Copied before pop_front destroys the element.
            int a = QueuedAnswers().front();
            QueuedAnswers().pop_front();
            return a;
        }
        return DefaultButtonFor(r.style);
    });
}
