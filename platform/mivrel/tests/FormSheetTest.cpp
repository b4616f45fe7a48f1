// Draws every block of every form of PrnFiles/ with its field numbers written
// in, to <build>/mivrel/forms.pdf and one PNG a page, for a person to check the
// forms against what the report builders place. Each form starts a page headed
// by its name; a block is outlined in blue with its key and height in the
// margin, a picture frame is shaded with its name.
#include "InsAll3.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QString kFolder = QString::fromUtf8(VANTREL_PRNFILES_DIR) + "/";

QString OutputFolder()
{
    const char* build = std::getenv("VANTREL_BUILD_DIR");
    const QString dir = QString::fromUtf8(build ? build : ".") + "/mivrel";
    QDir().mkpath(dir);
    return dir;
}

struct Sheet {
    CInsAll3 layout;
    QStringList fields;
    std::vector<QString> formOfPage;
};

// One form after another, blocks in file order, a new page when the next block
// would pass 58 lines.
void BuildSheet(Sheet& sheet)
{
    for (int n = 0; n < 1000; ++n)
        sheet.fields << QStringLiteral("#%1").arg(n);
    sheet.layout.BeginPrinting();
    sheet.layout.SetStart(&sheet.fields, kFolder);
    QStringList forms = QDir(kFolder).entryList({"*.gfm"}, QDir::Files, QDir::Name);
    for (const QString& name : forms) {
        const auto form = sheet.layout.Form(name);
        ASSERT_TRUE(form) << name.toStdString();
        sheet.layout.SetReturn();
        int used = 0;
        for (const FormBlock& block : form->blocks) {
            // Zero-height blocks get a line of their own so that they can be seen.
            const int height = std::max(block.Height(), form->pitch);
            if (used > 0 && used + height > 58 * form->pitch) {
                sheet.layout.SetReturn();
                used = 0;
            }
            if (used == 0)
                sheet.formOfPage.push_back(name);
            sheet.layout.SetPage(name, 1, block.key);
            if (block.Height() == 0)
                sheet.layout.SetPage("Gyokan.gfm", 1, "1");
            used += block.Height() == 0 ? height + 2 * form->pitch : height;
        }
    }
    sheet.layout.SetEnd();
}

void DrawPage(Sheet& sheet, CDC& dc, int page)
{
    sheet.layout.DrawPage(&dc, page, page);
    const CInsPage* p = sheet.layout.GetPage(page);

    CFont small;
    small.CreateFont(-140, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    CFont heading;
    heading.CreateFont(-200, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    CPen blue(PS_DOT, 0, RGB(0, 90, 220));
    CPen grey(PS_SOLID, 0, RGB(150, 150, 150));
    CBrush shade(RGB(225, 235, 250));
    CFont* oldFont = dc.SelectObject(&heading);
    CPen* oldPen = dc.SelectObject(&blue);
    CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 90, 220));
    dc.TextOut(1134, -500, QStringLiteral("%1  (page %2)").arg(sheet.formOfPage[size_t(page - 1)]).arg(page));

    dc.SelectObject(&small);
    for (const CInsPlacedBlock& b : p->blocks) {
        if (b.form != sheet.formOfPage[size_t(page - 1)])
            continue;
        dc.SelectObject(&blue);
        dc.Rectangle(b.rect.left - 30, b.rect.top, b.rect.right + 30, b.rect.bottom);
        const int lines = (b.rect.top - b.rect.bottom) / 250;
        dc.TextOut(150, b.rect.top - 20, QStringLiteral("\"%1\" %2").arg(b.key).arg(lines));
    }
    for (const CInsGraphFrame& f : sheet.layout.GetPage(page)->GraphFrames()) {
        dc.SelectObject(&grey);
        dc.SelectObject(&shade);
        dc.Rectangle(f.rect.left, f.rect.top, f.rect.right, f.rect.bottom);
        dc.SetTextColor(RGB(60, 60, 60));
        dc.TextOut(f.rect.left + 100, f.rect.top - 100, f.name);
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

TEST(FormSheet, EveryBlockOfEveryFormIsDrawnToAPdfWithItsFieldNumbers)
{
    Sheet sheet;
    BuildSheet(sheet);
    ASSERT_GT(sheet.layout.pageCount, 22);

    const QString dir = OutputFolder();
    const QString pdf = dir + "/forms.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        sheet.layout.SetDrawPaper(&writer, 1);
        CDC dc(&writer);
        for (int page = 1; page <= sheet.layout.pageCount; ++page) {
            if (page > 1) {
                sheet.layout.SetDrawPaper(&writer, page);
                ASSERT_TRUE(dc.StartPage());
            }
            dc.SetMapMode(MM_TWIPS);
            DrawPage(sheet, dc, page);
            dc.EndPage();
        }
    }
    for (int page = 1; page <= sheet.layout.pageCount; ++page) {
        const CSize paper = sheet.layout.GetPage(page)->PaperTwips();
        QImage image(paper.cx * 100 / 1440, paper.cy * 100 / 1440, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);  // 100 pixels an inch
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        {
            CDC dc(&image);
            dc.SetMapMode(MM_TWIPS);
            DrawPage(sheet, dc, page);
        }
        ASSERT_TRUE(image.save(QStringLiteral("%1/forms-%2.png").arg(dir).arg(page, 2, 10, QChar('0'))));
    }

    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(sheet.layout.pageCount))));
}

} // namespace
