// The reference and explanation dialogs on the offscreen platform: the common
// picture dialog fitting its picture with one or two buttons, the captions and
// button texts in both languages, the note dialog's grid and keys, and every
// picture painted in both languages; screenshots of all of them under
// <build>/screenshots/refdialogs/.
#include "GridCells.h"
#include "RefDialogs.h"
#include "RefPictures.h"
#include "ScreenshotFolder.h"
#include "Spread7.h"
#include "UiLocale.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the painter and the dialogs in two layers. The painter is tested first on its own, by
// size, amount of ink and difference between the languages; the dialog tests then build on those
// sizes and images. The interface language is state shared by the whole process, so tests that
// depend on it hold a Locale guard while their dialogs live. Layout and visibility on screen are
// read after show() and a round of event processing. A screenshot that cannot be saved ends its
// test.
QString ShotFolder() { return ScreenshotFolder(QStringLiteral("refdialogs")); }

int InkedPixels(const QImage& image)
{
    // Looks at every second pixel in both directions, about a quarter of the image: 550 x 503
    // gives 275 x 252 = 69300 samples. Each sample darker than lightness 160 (of 0 to 255) adds
    // one; a null image gives 0.
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += QColor(image.pixel(x, y)).lightness() < 160;
    return n;
}

// Holds a language for one scope, also when an ASSERT leaves the test early. The destructor sets
// Japanese, not the language found before, so guards must not be nested around other languages.
struct Locale {
    explicit Locale(unsigned lcid) { SetUiLocale(lcid); }
    ~Locale() { SetUiLocale(LOCALE_JAPANESE); }
};

} // namespace

TEST(RefPictures, EveryPictureInBothLanguages)
{
    const unsigned ids[] = {143, 144, 148, 205, 207, 208, 209};
    // Paired with ids by position; a new picture needs an entry in both arrays and a higher loop
    // bound.
    const QSize sizes[] = {{550, 503}, {430, 430}, {630, 260}, {600, 600}, {620, 400}, {620, 400}, {620, 400}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(ids[i]);
        const QImage ja = PaintRefPicture(ids[i], LOCALE_JAPANESE);
        const QImage en = PaintRefPicture(ids[i], LOCALE_ENGLISH);
        // Sizes come first because images of different size also compare as unequal, which would
        // satisfy the language check below for the wrong reason.
        ASSERT_EQ(ja.size(), sizes[i]);
        ASSERT_EQ(en.size(), sizes[i]);
        EXPECT_GT(InkedPixels(ja), 300) << "drawn, not blank";
        EXPECT_NE(ja, en) << "the labels follow the language";
        ASSERT_TRUE(ja.save(ShotFolder() + QStringLiteral("/picture-%1-ja.png").arg(ids[i])));
        ASSERT_TRUE(en.save(ShotFolder() + QStringLiteral("/picture-%1-en.png").arg(ids[i])));
    }
    EXPECT_TRUE(PaintRefPicture(999, LOCALE_JAPANESE).isNull());
}

TEST(RefCommonDlg, FitsThePictureWithOneOrTwoButtons)
{
    Locale ja(LOCALE_JAPANESE);
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        CRefCommonDlg d;
        d.SetBitmap(RefPicture::kSoilColumn, flag);
        d.SetCaption(QStringLiteral("モデル図"));
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("モデル図"));
        EXPECT_EQ(d.size(), QSize(620 + 21, 400 + 50)) << "client area: picture + 21 x + 50";
        EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "the window keeps the picture's size";
        EXPECT_EQ(d.Picture()->geometry().size(), QSize(620, 400));
        EXPECT_EQ(d.OkButton()->isVisible(), flag == 1);
        EXPECT_EQ(d.CancelButton()->text(), flag == 0 ? QStringLiteral("閉じる") : QStringLiteral("キャンセル"));
        // The button at the lower right, below the picture, inside the window.
        const QRect b = d.CancelButton()->geometry();
        EXPECT_GT(b.top(), d.Picture()->geometry().bottom());
        EXPECT_LE(b.bottom(), d.height() - 4);
        // QRect's right() and bottom() are the last pixel inside. For the 641 x 450 window the
        // button's right edge must lie in 622 to 637 and its bottom at 446 or above.
        EXPECT_GT(b.right(), d.width() - 20);
        EXPECT_LE(b.right(), d.width() - 4);
        if (flag == 1) {
            EXPECT_LT(d.OkButton()->geometry().right(), b.left());
        }
        ASSERT_TRUE(d.grab().save(ShotFolder() + QStringLiteral("/refcommon-%1.png").arg(flag)));
    }
    CRefCommonDlg plain;
    plain.SetBitmap(RefPicture::kOutcropBase, 0);
    plain.show();
    QApplication::processEvents();
    EXPECT_EQ(plain.windowTitle(), QStringLiteral("Dialog")) << "an empty caption keeps the template's";
    EXPECT_EQ(plain.size(), QSize(621, 650));
    QTest::mouseClick(plain.CancelButton(), Qt::LeftButton);
    // Rejected is also the result a QDialog starts with, so the visibility check that follows is
    // needed to show that the click closed it.
    EXPECT_EQ(plain.result(), QDialog::Rejected);
    EXPECT_FALSE(plain.isVisible());
}

TEST(RefDialogs, CaptionsAndButtonsInBothLanguages)
{
    struct Case {
        unsigned lcid;
        const char* funcTitle;
        const char* graphTitle;
        const char* close;
    };
    const Case cases[] = {{LOCALE_ENGLISH, "Formula", "Explanation of the graph", "Close"},
        {LOCALE_JAPANESE, "式", "グラフの説明", "閉じる"}};
    for (const Case& c : cases) {
        // Declared before the dialogs, so the language is set when they are constructed and
        // outlasts them.
        Locale l(c.lcid);
        const QString lang = c.lcid == LOCALE_JAPANESE ? "ja" : "en";
        CRefFuncDlg func;
        CRefGraphDlg graph;
        CRefFuncStrainDlg strain;
        EXPECT_EQ(func.windowTitle(), QString::fromUtf8(c.funcTitle));
        EXPECT_EQ(graph.windowTitle(), QString::fromUtf8(c.graphTitle));
        EXPECT_EQ(func.CancelButton()->text(), QString::fromUtf8(c.close));
        EXPECT_EQ(graph.CancelButton()->text(), QString::fromUtf8(c.close));
        // These two texts are expected in Japanese on both passes, unlike those of the other two
        // dialogs.
        EXPECT_EQ(strain.windowTitle(), QStringLiteral("関数の式"));
        EXPECT_EQ(strain.CancelButton()->text(), QStringLiteral("閉じる"));
        // Nothing is shown yet, so isVisible() would be false for any button; isVisibleTo() tells
        // whether it would appear with the dialog.
        EXPECT_FALSE(func.OkButton()->isVisibleTo(&func));
        EXPECT_EQ(func.size(), QSize(630 + 21, 260 + 50));
        EXPECT_EQ(graph.size(), QSize(430 + 21, 430 + 50));
        EXPECT_EQ(strain.size(), QSize(550 + 21, 503 + 50));
        EXPECT_EQ(graph.PictureImage(), PaintRefPicture(RefPicture::kSrnRelation, c.lcid));
        for (auto [d, name] : {std::pair<QDialog*, const char*>{&func, "func"}, {&graph, "graph"}, {&strain, "funcstrain"}}) {
            d->show();
            QApplication::processEvents();
            ASSERT_TRUE(d->grab().save(ShotFolder() + QStringLiteral("/ref%1-%2.png").arg(name, lang)));
        }
    }
}

TEST(RefEqOrvadTimeDlg, NoteInItsGridAndKeys)
{
    CRefEqOrvadTimeDlg d;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ORVAD使用時間"));
    EXPECT_EQ(GetCellText(d.Grid(), 2, 1), CRefEqOrvadTimeDlg::Note());
    EXPECT_EQ(GetCellText(d.Grid(), CSpread7::SpreadHeader, 1), QStringLiteral("特徴"));
    EXPECT_TRUE(CRefEqOrvadTimeDlg::Note().contains(QStringLiteral("30000に収まるように\n")));
    // The whole note is visible: the grid is as wide as its longest line.
    const QFontMetrics fm(d.Grid()->font());
    // Measured in the grid's own font, so the check holds whatever font the platform supplies.
    EXPECT_GE(d.Grid()->GetColWidth(2), fm.horizontalAdvance(QStringLiteral("波形のデータ数がこれを超える場合、30000に収まるように")));
    EXPECT_LE(d.Grid()->geometry().right(), d.width());
    ASSERT_TRUE(d.grab().save(ShotFolder() + "/refeqorvadtime.png"));
    // Escape does not close it; Enter on the button moves on; Close closes.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.CloseButton()->setFocus();
    QTest::keyClick(d.CloseButton(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

TEST(RefEqOrvadTimeDlg, DoModalEndsWithClose)
{
    CRefEqOrvadTimeDlg d;
    // DoModal blocks, so the click is queued beforehand and fires once the modal event loop runs.
    QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.CloseButton(), Qt::LeftButton); });
    // Ends with Accepted, so a lost click shows up as a wrong result. With d as context the timer
    // dies with the dialog.
    QTimer::singleShot(10000, &d, [&d] { d.done(QDialog::Accepted); }); // never wait forever
    EXPECT_EQ(d.DoModal(), IDCANCEL);
}
