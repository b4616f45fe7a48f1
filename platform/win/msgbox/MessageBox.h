#pragma once
// Message boxes over QMessageBox, with the MB_* button sets and the captions
// callers expect.
#include "WinTypes.h"
#include <QString>
#include <functional>

// Shows a message box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
// Buttons speak the UI language unless labels are given.
int ShowMessageBox(const QString& text, const QString& caption, unsigned style);

// The application's message box: the application's title as caption.
int AfxMessageBox(const QString& text, unsigned style = MB_OK);

// As ShowMessageBox, with the two button texts given (OK/Cancel or Yes/No order).
int ShowMessageBoxLabelled(const QString& text, const QString& caption, unsigned style,
                           const QString& button1, const QString& button2);

// The application's title, the caption of AfxMessageBox.
QString AppTitle();

struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned style = MB_OK;
    QString button1;  // empty: the UI language's default label
    QString button2;
};
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs a handler that answers every message box instead of showing it
// (tests, unattended runs). An empty handler restores the real boxes.
void SetMessageBoxHandler(MessageBoxHandler handler);

// The answer a user gets by pressing Enter: the first button of the style.
int DefaultButtonFor(unsigned style);
