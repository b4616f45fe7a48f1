#pragma once
// Records the message boxes a test causes and answers them from a queue
// (default: the box's default button), so no test ever blocks on a box.
#include "MessageBox.h"
#include <QString>
#include <deque>
#include <vector>

struct RecordedBox {
    QString text;
    QString caption;
    unsigned style;
    QString button1;
    QString button2;
};

void InstallMessageBoxRecorder();
std::vector<RecordedBox>& RecordedBoxes();
// Answers for the next boxes, in order; when empty, the default button.
std::deque<int>& QueuedAnswers();
void ClearRecordedBoxes();
