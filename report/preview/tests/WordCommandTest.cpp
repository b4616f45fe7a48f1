// The view's Word commands on the offscreen platform, driving the real save
// dialog and progress window: the question, the cancelled dialog, the path
// with its default extension, the progress range and the result messages.
#include "VantrelView.h"

#include "AppFolder.h"
#include "MessageBox.h"
#include "PrintReport.h"
#include "QtTranslations.h"
#include "RecordingWordOutput.h"
#include "ReportFixture.h"
#include "SubWordProgressDlg.h"
#include "UiLocale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString ShotFolder() { return ScreenshotFolder(u"reportword"_s); }

// Finds the first top-level window of class T that is on screen, or null. Dialogs with a parent
// are found too, since they are windows of their own.
template <class T>
T* Visible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

// Runs the view's Word commands with a recording output in place of a real document. The message
// handler and the output factory leave in the fixture's fields what a test checks after the
// command has returned.
class WordCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            m_messages << r.text;
            // The bar is read while the result message is up, because the progress window is gone
            // once the command returns. At the opening question there is no such window and the
            // pair is left alone.
            if (auto* p = Visible<CSubWordProgressDlg>()) {
                m_progressAtMessage = {p->ProgressBar()->maximum(), p->ProgressBar()->value()};
                p->grab().save(ShotFolder() + u"/progress.png"_s);
            }
            // Questions get the answer the test has set, plain messages IDOK.
            return r.style & MB_YESNO ? m_answer : IDOK;
        });
        // The export owns the output and keeps it after the run, so the raw pointer can still be
        // read afterwards. A null m_out means that no export has asked for an output since it was
        // last cleared.
        m_view.Word().SetOutputFactory([this] {
            auto out = std::make_unique<RecordingWordOutput>();
            out->saves = m_saves;
            m_out = out.get();
            return out;
        });
        for (FrameFamily f : {FrameFamily::SlopeStability, FrameFamily::ResponseWave, FrameFamily::Fitting})
            m_view.Word().SetFigurePainter(f, {});
        // The preview's build left these.
        m_report.m_PageCounter = 3;
        m_report.m_PictureCounter = 4;
    }
    void TearDown() override
    {
        SetMessageBoxHandler({});
        SetAppFolderForTesting(QString());
    }
    // Runs the command; `onDialog` acts on the save dialog once it shows.
    void Run(bool analysis, std::function<void(QFileDialog&)> onDialog)
    {
        // The command blocks in the save dialog's own event loop. The timer fires inside that
        // loop, which is how the test gets to act on the dialog.
        QTimer watch;
        int ticks = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (++ticks > 200) {  // 10 s: give up rather than hang
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                        // The text of a box left open goes into the failure, to tell which
                        // question nobody answered. Rejecting the dialogs then lets the command
                        // return.
                        if (auto* box = qobject_cast<QMessageBox*>(d))
                            ADD_FAILURE() << "message box left open: " << box->text().toStdString();
                        d->reject();
                    }
                ADD_FAILURE() << "a dialog was left open";
                return;
            }
            // The flag is set before the callback, so later ticks pass the same dialog by. A test
            // that runs several commands must reset it before each.
            if (QFileDialog* d = Visible<QFileDialog>(); d && !m_sawDialog) {
                m_sawDialog = true;
                // Copied now, since the dialog no longer exists when the test compares them.
                m_dialogFilters = d->nameFilters();
                m_dialogFolder = d->directory().absolutePath();
                d->grab().save(ShotFolder() + (analysis ? u"/save-docm.png"_s : u"/save-docx.png"_s));
                onDialog(*d);
            }
        });
        watch.start(50);
        if (analysis)
            m_view.WordExportAnalysisReport();
        else
            m_view.WordExportMaterialSheet();
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    CVantrelView m_view{m_report};
    RecordingWordOutput* m_out = nullptr;
    int m_answer = IDYES;
    int m_saves = 1;
    QStringList m_messages;
    std::pair<int, int> m_progressAtMessage{-1, -1};
    bool m_sawDialog = false;
    QStringList m_dialogFilters;
    QString m_dialogFolder;
};

// Types the name into the dialog's name box and presses its accept button,
// as a user does.
void Choose(QFileDialog& d, const QString& name)
{
    // These object names belong to the dialog Qt draws itself; a native file dialog would have
    // neither child, and the assertions below would say so.
    QLineEdit* edit = d.findChild<QLineEdit*>(u"fileNameEdit"_s);
    QDialogButtonBox* buttons = d.findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(buttons, nullptr);
    edit->setText(name);
    QPushButton* accept = nullptr;
    // The button is found by its role, not its caption, so the search works in either interface
    // language.
    for (QAbstractButton* b : buttons->buttons()) {
        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
            accept = qobject_cast<QPushButton*>(b);
    }
    ASSERT_NE(accept, nullptr);
    // The click is queued to arrive after the timer callback has returned. A question raised by
    // the click then does not run inside that callback.
    QMetaObject::invokeMethod(accept, "click", Qt::QueuedConnection);
}

}  // namespace

TEST_F(WordCommandTest, NoToTheQuestionEndsTheCommand)
{
    m_answer = IDNO;
    Run(true, [](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(m_messages, QStringList{u"Wordに印刷帳票を出力します、よろしいですか？"_s});
    // The callback given to Run was not reached: "No" ends the command ahead of the save dialog.
    EXPECT_FALSE(m_sawDialog);
    EXPECT_EQ(m_out, nullptr);
}

TEST_F(WordCommandTest, ACancelledSaveDialogWritesNothingAndSaysNothing)
{
    Run(true, [](QFileDialog& d) { QMetaObject::invokeMethod(&d, "reject", Qt::QueuedConnection); });
    EXPECT_TRUE(m_sawDialog);
    // The one message is the opening question.
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_out, nullptr);
    EXPECT_TRUE(m_view.Word().m_Pictures.empty());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(WordCommandTest, TheChosenNameGetsItsExtensionAndTheResultIsReported)
{
    const struct {
        bool analysis;
        int saves;
        QString saved, filter, message;
    } cases[] = {
        {true, 1, u"report.docm"_s, u"Word マクロ有効文書 (*.docm)"_s, u"Word 出力しました"_s},
        {false, 1, u"report.docx"_s, u"Wordファイル形式 (*.docx)"_s, u"Word 出力しました"_s},
        {false, 0, u"report.docx"_s, u"Wordファイル形式 (*.docx)"_s, u"Word 出力に失敗しました"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.toStdString() + " " + c.message.toStdString());
        // The factory copies this value into the output it makes, so it must be set before the
        // run. With 0 the recorded SaveAs reports a failed save.
        m_saves = c.saves;
        m_messages.clear();
        m_sawDialog = false;
        Run(c.analysis, [](QFileDialog& d) { Choose(d, u"report"_s); });
        ASSERT_NE(m_out, nullptr);
        // The name typed is "report" without an extension; the saved path shows which one was
        // added.
        EXPECT_TRUE(m_out->calls.contains(u"SaveAs "_s + QDir(m_dir.path()).filePath(c.saved))) << m_out->calls.join(u'|').toStdString();
        EXPECT_EQ(m_dialogFilters, (QStringList{c.filter, u"すべて (*)"_s}));
        EXPECT_EQ(QDir(m_dialogFolder), QDir(m_dir.path()));
        EXPECT_EQ(m_messages, (QStringList{u"Wordに印刷帳票を出力します、よろしいですか？"_s, c.message}));
        // The range is the preview's 3 pages and 4 pictures; the bar has
        // moved once for each picture drawn and each page break written.
        EXPECT_EQ(m_progressAtMessage.first, 7);
        // The material sheet has its four fitting pictures, the analysis report of this empty
        // project one.
        const int pictures = c.analysis ? 1 : 4;
        // After 7 the bar starts again at 0, which makes eight positions: 4 pictures and 5 page
        // breaks would be 9 steps and leave it at 1.
        EXPECT_EQ(m_progressAtMessage.second, (pictures + m_view.Word().m_WordPageCounter) % 8);
        EXPECT_EQ(Visible<CSubWordProgressDlg>(), nullptr);
    }
}

TEST_F(WordCommandTest, AnExistingFileIsConfirmedBeforeAnythingIsWritten)
{
    QFile existing(m_dir.filePath(u"old.docx"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    // Typed with or without its extension: the dialog asks; "No" keeps the
    // file, "Yes" exports over it.
    for (const QString& typed : {u"old.docx"_s, u"old"_s}) {
        // All four runs meet the same file, because the recording output leaves the disk alone
        // even after "Yes".
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(typed.toStdString() + (replace ? " yes" : " no"));
            bool asked = false;
            // Cleared so that an output from the run before cannot pass for one of this run.
            m_out = nullptr;
            Run(false, [&](QFileDialog& d) {
                // Answer the dialog's question once it shows.
                auto* poll = new QTimer(&d);
                // The poll belongs to the save dialog and ends with it. It runs beside the outer
                // timer, which has done its part with this dialog once the name is chosen.
                QObject::connect(poll, &QTimer::timeout, [&asked, &d, replace, poll] {
                    QMessageBox* box = Visible<QMessageBox>();
                    if (!box)
                        return;
                    // Stopped before the click, so the box is answered once.
                    poll->stop();
                    asked = true;
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                    // "No" leads back to the save dialog, which must be closed too or the command
                    // would not return.
                    if (!replace)
                        QMetaObject::invokeMethod(&d, "reject", Qt::QueuedConnection);
                });
                poll->start(30);
                Choose(d, typed);
            });
            EXPECT_TRUE(asked);
            if (replace) {
                ASSERT_NE(m_out, nullptr);
                // The path is the same for "old" and "old.docx": the extension is added once and
                // not doubled.
                EXPECT_TRUE(m_out->calls.contains(u"SaveAs "_s + m_dir.filePath(u"old.docx"_s)));
            } else {
                EXPECT_EQ(m_out, nullptr);
            }
            m_sawDialog = false;
        }
    }
    QFile kept(m_dir.filePath(u"old.docx"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));  // the recording output writes nothing
}

TEST_F(WordCommandTest, AMissingTemplateIsReportedAsAFailure)
{
    // The program folder has no "PrnFiles": the library cannot read the template.
    m_view.Word().SetOutputFactory(MakeMivWordOutput);
    // The library's own output is in use here, so the failure comes from the real opening of a
    // template, not from a value set in the recording.
    Run(false, [](QFileDialog& d) { Choose(d, u"sheet"_s); });
    EXPECT_EQ(m_messages, (QStringList{u"Wordに印刷帳票を出力します、よろしいですか？"_s, u"Word 出力に失敗しました"_s}));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"sheet.docx"_s)));
    // The material sheet's export changes the report's lines a page while it runs; a failed export
    // must put them back as well, or the next print would break its pages elsewhere.
    EXPECT_EQ(m_report.m_LinesPerPage, CPrintReport::kLinesPerPage);
}

// With the interface in Japanese, start-up loads Qt's Japanese catalogue: the
// save dialog's own texts, which the program does not set, are Japanese too
// (as the catalogue of Qt 6 has them).
TEST_F(WordCommandTest, TheSaveDialogShowsQtsTextsInJapanese)
{
    // Loaded before the command runs, so the dialog is built with the Japanese texts.
    ASSERT_TRUE(InstallQtTranslations(LOCALE_JAPANESE));
    QStringList texts;
    Run(true, [&](QFileDialog& d) {
        d.grab().save(ShotFolder() + u"/save-docm-japanese.png"_s);
        if (auto* l = d.findChild<QLabel*>(u"lookInLabel"_s))
            texts << l->text();
        // The texts are gathered in the order of the expected list: label, four tool tips, column
        // headings. A child that is not found adds nothing, and the comparison then fails on the
        // shorter list.
        for (const char* name : {"backButton", "toParentButton", "newFolderButton", "detailModeButton"})
            if (auto* b = d.findChild<QToolButton*>(QString::fromLatin1(name)))
                texts << b->toolTip();
        if (auto* tree = d.findChild<QTreeView*>(u"treeView"_s))
            for (int c = 0; c < tree->model()->columnCount(); ++c)
                texts << tree->model()->headerData(c, Qt::Horizontal).toString();
        QMetaObject::invokeMethod(&d, "reject", Qt::QueuedConnection);
    });
    // English is restored ahead of the checks, so a failed one does not leave the tests that
    // follow in Japanese.
    ASSERT_TRUE(InstallQtTranslations(LOCALE_ENGLISH));
    ASSERT_TRUE(m_sawDialog);
    EXPECT_EQ(texts, (QStringList{u"アドレス:"_s, u"戻る"_s, u"親ディレクトリ"_s, u"新しいフォルダの作成"_s, u"詳細表示"_s,
                                  u"名前"_s, u"サイズ"_s, u"タイプ"_s, u"更新日"_s}));
}
