#pragma once
// The Word output the report exports write through: the calls of the
// Word-output library's wrapper (MivWord.h), behind an interface so that the
// chapter writers can be tested against a recording (RecordingWordOutput).
#include <QImage>
#include <QString>

#include <memory>

class WordOutput {
public:
    virtual ~WordOutput() = default;
    virtual bool CreateDispatch(const QString& progId) = 0;
    virtual void ReleaseDispatch() = 0;
    // False when the template could not be read (the document then stays empty
    // and SaveAs fails).
    virtual bool Open(const QString& templatePath, bool flag) = 0;
    virtual void SetText(const QString& field, const QString& text) = 0;
    virtual void SetCell(const QString& column, int row, const QString& text) = 0;
    virtual void SetPicture(const QString& picture, const QImage& image) = 0;
    virtual void Emit(const QString& block) = 0;
    virtual int SaveAs(const QString& path) = 0;
    virtual void Close() = 0;
};

// The Word-output library's wrapper.
std::unique_ptr<WordOutput> MakeMivWordOutput();
