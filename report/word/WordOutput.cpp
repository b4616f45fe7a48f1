/*
 * Passes the WordOutput calls one for one to the CMivWord object it owns. The factory returns it
 * as the interface, so callers need not include the wrapper's header.
 */
#include "WordOutput.h"

#include "MivWord.h"

namespace {

class MivWordOutput final : public WordOutput {
public:
    bool CreateDispatch(const QString& progId) override { return m_word.CreateDispatch(progId); }
    void ReleaseDispatch() override { m_word.ReleaseDispatch(); }
    bool Open(const QString& templatePath, bool flag) override
    {
        // Success is read from the state the wrapper is in after the call, so the state must be
        // queried after Open and not before.
        m_word.Open(templatePath, flag);
        return m_word.State() == MivWordState::Open;
    }
    void SetText(const QString& field, const QString& text) override { m_word.SetText(field, text); }
    void SetCell(const QString& column, int row, const QString& text) override { m_word.SetCell(column, row, text); }
    void SetPicture(const QString& picture, const QImage& image) override { m_word.SetPicture(picture, image); }
    void Emit(const QString& block) override { m_word.Emit(block); }
    int SaveAs(const QString& path) override { return m_word.SaveAs(path); }
    void Close() override { m_word.Close(); }

private:
    CMivWord m_word;
};

} // namespace

std::unique_ptr<WordOutput> MakeMivWordOutput()
{
    return std::make_unique<MivWordOutput>();
}
