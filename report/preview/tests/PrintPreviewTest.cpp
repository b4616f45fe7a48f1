// The print preview on the offscreen platform with the bundled material sheet:
// zoom limits, wheel, paging and the page edit, the grey around the paper,
// the footer switch, the two output choices and the failures' messages.
#include "PrintPreviewDlg.h"
#include "VantrelView.h"

#include "AppFolder.h"
#include "ExpEdit.h"
#include "MessageBox.h"
#include "PrintReport.h"
#include "ReportFixture.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString ShotFolder() { return ScreenshotFolder(u"printpreview"_s); }

// Gives each test its own temporary program folder and a fresh report. Message boxes and the
// report's own messages land in the one list m_messages, so a test can check both their texts and
// their order.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppFolderForTesting(m_dir.path() + "/");
        // Boxes are answered with IDOK at once; no test waits for a user.
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            m_messages << r.text;
            return IDOK;
        });
        m_report.SetMessageHandler([this](const QString& text) { m_messages << text; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        SetMessageBoxHandler({});
        SetAppFolderForTesting(QString());
    }
    void UseMaterialSample()
    {
        // A test that leaves this helper out works with an empty program folder; the test for
        // missing pages relies on that.
        ASSERT_NO_FATAL_FAILURE(CopyPageForms(m_dir.path() + "/"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VANTREL_EXAMPLES_DIR "/printmat/temp.txt"), m_dir.filePath(u"temp.txt"_s)));
        ASSERT_TRUE(m_report.ReadMaterialData());
    }
    template <class T = QPushButton>
    T* Item(CPrintPreviewDlg& dlg, int id)
    {
        // The result is null when the control is of another class than T, so callers name the
        // class for anything but a push button.
        return qobject_cast<T*>(GetDlgItem(&dlg, id));
    }
    void Wheel(CPrintPreviewDlg& dlg, int delta)
    {
        // The event goes straight to the preview area with the pointer at its middle. A delta of
        // 120 is one notch of a common wheel, positive for turning away from the user.
        QWidget* area = GetDlgItem(&dlg, CPrintPreviewDlg::IDC_PREVIEW);
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        QWheelEvent e(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &e);
    }

    QTemporaryDir m_dir;
    CPrintReport m_report;
    QStringList m_messages;
};

// The steps build on one another: the zoom goes from 1 to 8, back to 1, to 1.25 and to 1 again,
// and the pan checks then start from the whole page.
TEST_F(PreviewTest, ZoomStopsAtEightAndTheWheelAndZoomOutReturnToTheWholePage)
{
    UseMaterialSample();
    CPrintPreviewDlg dlg;
    dlg.SetReport(&m_report, REPORT_MATERIAL);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.show();
    QPushButton* in = Item(dlg, CPrintPreviewDlg::IDC_ZOOM_IN);
    // 1.25^9 is about 7.45; the tenth click is capped at 8.
    for (int i = 0; i < 9; ++i)
        in->click();
    EXPECT_NEAR(dlg.Zoom(), 7.450580596923828, 1e-12);
    EXPECT_TRUE(in->isEnabled());
    // An uncapped step would give 7.45 x 1.25, about 9.31.
    in->click();
    EXPECT_EQ(dlg.Zoom(), 8.0);
    EXPECT_FALSE(in->isEnabled());
    dlg.grab().save(ShotFolder() + u"/zoom8.png"_s);

    // One click leads from 8 straight to 1, not a step down to 6.4.
    Item(dlg, CPrintPreviewDlg::IDC_ZOOM_OUT)->click();
    EXPECT_EQ(dlg.Zoom(), 1.0);
    EXPECT_TRUE(in->isEnabled());
    Wheel(dlg, 120);
    EXPECT_EQ(dlg.Zoom(), 1.25);
    Wheel(dlg, -120);
    EXPECT_EQ(dlg.Zoom(), 1.0);
    // The whole page is the lower limit: another notch down must not give 0.8.
    Wheel(dlg, -120);
    EXPECT_EQ(dlg.Zoom(), 1.0);

    // A drag that starts in the preview area pans by the pointer's way; one
    // that starts on the toolbar does not.
    QWidget* area = GetDlgItem(&dlg, CPrintPreviewDlg::IDC_PREVIEW);
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
    // A move event names no button of its own; the held left button is passed in the buttons
    // state, which is how a drag is told from a plain move. From (100, 100) to (130, 90) the way
    // is (30, -10).
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 90), area->mapToGlobal(QPointF(130, 90)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(130, 90));
    EXPECT_EQ(dlg.Pan(), QPoint(30, -10));
    // The zoom is already 1 here, so this click shows that zooming out clears the pan even when
    // the scale does not change.
    Item(dlg, CPrintPreviewDlg::IDC_ZOOM_OUT)->click();
    EXPECT_EQ(dlg.Pan(), QPoint());
    QWidget* label = GetDlgItem(&dlg, CPrintPreviewDlg::IDC_PAGE_LABEL);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent away(QEvent::MouseMove, QPointF(40, 40), label->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The move is sent to the preview area although the press went to the label. A pan still at
    // zero therefore means that the place of the press counts, not the widget that receives the
    // move.
    QApplication::sendEvent(area, &away);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(dlg.Pan(), QPoint());
}

TEST_F(PreviewTest, PagingButtonsAndThePageEditStayWithinTheReport)
{
    UseMaterialSample();
    CPrintPreviewDlg dlg;
    dlg.SetReport(&m_report, REPORT_MATERIAL);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.show();
    const int n = dlg.PageCount();
    // With a single page both buttons would be disabled and the paging checks below could not
    // hold.
    ASSERT_GE(n, 2);
    QPushButton* prev = Item(dlg, CPrintPreviewDlg::IDC_PREV_PAGE);
    QPushButton* next = Item(dlg, CPrintPreviewDlg::IDC_NEXT_PAGE);
    auto* edit = Item<CExpEdit>(dlg, CPrintPreviewDlg::IDC_PAGE_EDIT);
    EXPECT_EQ(Item<QLabel>(dlg, CPrintPreviewDlg::IDC_PAGE_LABEL)->text(), u"/ %1"_s.arg(n));
    EXPECT_EQ(edit->text(), u"1"_s);
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // From page 1, n - 1 clicks reach the last page.
    for (int i = 1; i < n; ++i)
        next->click();
    EXPECT_EQ(dlg.CurrentPage(), n);
    EXPECT_EQ(edit->text(), QString::number(n));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(prev->isEnabled());
    prev->click();
    EXPECT_EQ(dlg.CurrentPage(), n - 1);

    // Typed pages are taken when the edit loses the focus.
    struct Case {
        QString typed;
        int page;
        QString shown;
    };
    // The order of the rows matters: the second clamps n + 5 to n, and the last two expect that
    // page to be still current after "0" and after an empty text.
    const Case cases[] = {
        {u"1"_s, 1, u"1"_s},
        {QString::number(n + 5), n, QString::number(n)},
        {u"0"_s, n, u"0"_s},    // no change; the edit keeps what was typed
        {QString(), n, QString()},
    };
    // Enter in the edit commits the page through the focus moving on.
    dlg.activateWindow();
    edit->setFocus();
    edit->setText(u"2"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dlg.CurrentPage(), 2);
    // The lost focus is checked as well as the page, since the commit hangs on the focus leaving
    // the edit.
    EXPECT_FALSE(edit->hasFocus());

    for (const Case& c : cases) {
        edit->setFocus();
        edit->setText(c.typed);
        // The signal is emitted by hand, so the commit does not depend on how the platform moves
        // the focus.
        emit edit->KillFocus();
        EXPECT_EQ(dlg.CurrentPage(), c.page) << c.typed.toStdString();
        EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(PreviewTest, ThePaperSitsCentredOnGreyAndTheFooterFollowsTheCheckBox)
{
    UseMaterialSample();
    CPrintPreviewDlg dlg;
    dlg.SetReport(&m_report, REPORT_MATERIAL);
    ASSERT_TRUE(dlg.OnInitDialog());
    // 800 x 600 pixels for A4 portrait (11906 x 16838 twips) and a 300-twip
    // margin all round: the height decides, 600 / 17438 pixels a twip, the
    // paper 409.7 pixels wide, centred from x = 195.2; the top margin is
    // 10.3 pixels.
    const QImage page = dlg.RenderPreview(QSize(800, 600));
    const QRgb grey = qRgb(201, 201, 201);
    // The probes lie close to the computed edges: x = 190 is left of 195.2 and x = 200 right of
    // it, while y = 5 is above the top margin of 10.3 and y = 20 below it.
    EXPECT_EQ(page.pixel(100, 300), grey);
    EXPECT_EQ(page.pixel(700, 300), grey);
    EXPECT_EQ(page.pixel(400, 5), grey);
    EXPECT_EQ(page.pixel(400, 20), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(200, 300), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(190, 300), grey);
    page.save(ShotFolder() + u"/page1.png"_s);

    // The footer "1" sits 400 twips above the paper's bottom (about 13.8
    // pixels above 589.7), at the middle of the paper.
    auto footerInk = [](const QImage& image) {
        // Counts the pixels darker than middle grey in a box 20 wide and 15 high. The footer's
        // height, 589.7 - 13.8 = 575.9, falls inside the rows 570 to 584, and the paper's middle,
        // x = 400, inside the columns 395 to 414.
        int dark = 0;
        for (int y = 570; y < 585; ++y)
            for (int x = 395; x < 415; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(footerInk(page), 0);
    auto* box = Item<QCheckBox>(dlg, CPrintPreviewDlg::IDC_PAGE_NUMBERS);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(m_report.m_PageNumbers);
    // The page is rendered anew at the same size, so the same box must now be blank.
    EXPECT_EQ(footerInk(dlg.RenderPreview(QSize(800, 600))), 0);
}

TEST_F(PreviewTest, PrintAndWordEndWithTheirChoiceAndCloseCancels)
{
    UseMaterialSample();
    struct Case {
        int button;
        int result;
        int choice;
    };
    // Choice 0 is found after printing and after cancelling alike, so a caller has to look at the
    // dialog's result before it reads the choice.
    for (const Case c : {Case{CPrintPreviewDlg::IDC_PRINT, QDialog::Accepted, 0},
                         Case{CPrintPreviewDlg::IDC_WORD, QDialog::Accepted, 1}, Case{IDCANCEL, QDialog::Rejected, 0}}) {
        CPrintPreviewDlg dlg;
        dlg.SetReport(&m_report, REPORT_MATERIAL);
        ASSERT_TRUE(dlg.OnInitDialog());
        // The layout exists from the dialog's initialisation until it closes. It must be gone
        // after each of the three ways out, or the next round would start with old pages.
        EXPECT_NE(m_report.Layout(), nullptr);
        dlg.show();
        if (c.button == CPrintPreviewDlg::IDC_PRINT)
            dlg.grab().save(ShotFolder() + u"/dialog.png"_s);
        Item(dlg, c.button)->click();
        EXPECT_EQ(dlg.result(), c.result) << c.button;
        EXPECT_EQ(dlg.m_nOutputChoice, c.choice) << c.button;
        EXPECT_EQ(m_report.Layout(), nullptr) << c.button;
    }
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u" | "_s).toStdString();
}

// The job's answer goes back before "印刷" or "Word出力" closes the window: when
// it cannot be written the window stays as it was, and a later press whose
// answer is written closes it with the choice.
TEST_F(PreviewTest, OutputWaitsForTheAnswerToBeWritten)
{
    UseMaterialSample();
    for (int button : {CPrintPreviewDlg::IDC_PRINT, CPrintPreviewDlg::IDC_WORD}) {
        CPrintPreviewDlg dlg;
        dlg.SetReport(&m_report, REPORT_MATERIAL);
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.show();
        std::vector<int> asked;
        bool writable = false;
        // The hook captures the locals by reference, so setting writable between the two clicks
        // changes its next answer without installing it again.
        dlg.m_beforeOutput = [&](int choice) {
            asked.push_back(choice);
            return writable;
        };
        const int choice = button == CPrintPreviewDlg::IDC_PRINT ? 0 : 1;
        Item(dlg, button)->click();
        EXPECT_TRUE(dlg.isVisible()) << button;
        EXPECT_NE(m_report.Layout(), nullptr) << "the pages stay for the next try";
        writable = true;
        Item(dlg, button)->click();
        EXPECT_FALSE(dlg.isVisible()) << button;
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << button;
        EXPECT_EQ(dlg.m_nOutputChoice, choice);
        // Two entries show that the refused press did not use up the question: the second press
        // asks again with the same choice.
        EXPECT_EQ(asked, (std::vector<int>{choice, choice}));
    }
}

// Makes the start of printing fail at will, so that DoModal's way out for that case can be tested
// with pages that were built properly.
class FailingStart : public CPrintPreviewDlg {
protected:
    bool BeginPrinting(CInsAll3&) override { return false; }
};

TEST_F(PreviewTest, NoPagesOrNoStartEndCancelledWithTheirMessages)
{
    // No page forms beside the program: the builder's message, then ours.
    {
        CPrintPreviewDlg dlg;
        dlg.SetReport(&m_report, REPORT_MATERIAL);
        // DoModal has to come back by itself here, as nobody is there to close a window.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(m_messages.size(), 2);
        EXPECT_EQ(m_messages.last(), u"印刷する項目がありません。"_s);
        EXPECT_EQ(m_report.Layout(), nullptr);
    }
    m_messages.clear();
    UseMaterialSample();
    {
        FailingStart dlg;
        dlg.SetReport(&m_report, REPORT_MATERIAL);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Exactly one message: the page forms are present this time, so the builder has nothing to
        // report and the failed start speaks alone.
        EXPECT_EQ(m_messages, QStringList{u"Failed to Print."_s});
        EXPECT_EQ(m_report.Layout(), nullptr);
        // Besides the layout, the fields collected for the pages must be cleared on this way out.
        EXPECT_TRUE(m_report.m_Fields.isEmpty());
    }
}

TEST_F(PreviewTest, TheViewWritesTheReportAsPdfTitledByTheProject)
{
    UseMaterialSample();
    CVantrelView view(m_report);
    view.m_nReportKind = REPORT_MATERIAL;
    m_report.m_Project.m_Setting.m_ProjectText = u"堤防/A:1"_s;
    // The slash and the colon are replaced in the file name, whereas the title looked up in the
    // PDF below keeps them.
    EXPECT_EQ(view.DefaultPdfPath(), m_dir.path() + u"/堤防_A_1.pdf"_s);
    const QString pdf = m_dir.filePath(u"out.pdf"_s);
    const int pages = view.PrintToPdf(pdf);
    ASSERT_GT(pages, 0);
    QString text;
    // Reads the file back with Poppler's pdfinfo, which the test machine must have.
    ASSERT_TRUE(RunPoppler(u"pdfinfo"_s, {pdf}, &text));
    EXPECT_TRUE(text.contains(u"堤防/A:1"_s)) << text.toStdString();
    // Ties the returned count to the pages really in the file; the word boundary keeps an expected
    // 1 from matching 12.
    EXPECT_TRUE(text.contains(QRegularExpression(u"Pages:\\s+%1\\b"_s.arg(pages)))) << text.toStdString();
}

}  // namespace
