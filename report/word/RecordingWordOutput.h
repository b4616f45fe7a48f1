#pragma once
// A Word output that records every call as one line of text, for the tests of
// the export drivers and chapter writers:
//   "CreateDispatch <progId>", "ReleaseDispatch", "Open <path>",
//   "SetText <field>=<text>", "SetCell <column>[<row>]=<text>",
//   "SetPicture <name> <width>x<height>" ("null" for a null image),
//   "Emit <block>", "SaveAs <path>", "Close".
// Texts are recorded as given ("\n" stays a line break inside the line).
#include "WordOutput.h"

#include <QStringList>

class RecordingWordOutput final : public WordOutput {
public:
    bool CreateDispatch(const QString& progId) override
    {
        calls << QStringLiteral("CreateDispatch ") + progId;
        return connects;
    }
    void ReleaseDispatch() override { calls << QStringLiteral("ReleaseDispatch"); }
    bool Open(const QString& templatePath, bool) override
    {
        calls << QStringLiteral("Open ") + templatePath;
        return opens;
    }
    void SetText(const QString& field, const QString& text) override
    {
        calls << QStringLiteral("SetText %1=%2").arg(field, text);
    }
    void SetCell(const QString& column, int row, const QString& text) override
    {
        calls << QStringLiteral("SetCell %1[%2]=%3").arg(column).arg(row).arg(text);
    }
    void SetPicture(const QString& picture, const QImage& image) override
    {
        calls << (image.isNull() ? QStringLiteral("SetPicture %1 null").arg(picture)
                                 : QStringLiteral("SetPicture %1 %2x%3").arg(picture).arg(image.width()).arg(image.height()));
    }
    void Emit(const QString& block) override { calls << QStringLiteral("Emit ") + block; }
    int SaveAs(const QString& path) override
    {
        calls << QStringLiteral("SaveAs ") + path;
        return saves;
    }
    void Close() override { calls << QStringLiteral("Close"); }

    // What the calls answer.
    bool connects = true;
    bool opens = true;
    int saves = 1;

    QStringList calls;
};
