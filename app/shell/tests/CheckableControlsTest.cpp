// Every check box and radio button of every job's windows and dialogs acts
// the same whether it is toggled through the accessibility interface (the
// toggle action a screen reader or the AT-SPI tree sends), pressed with Space
// or clicked with the mouse. Each control is clicked on one freshly opened
// window, and toggled and pressed each on another; the windows must then show
// the same picture on the screen (what was painted since, not a fresh render:
// a handler that never ran leaves its drawing stale), have raised the same
// messages and, after their own store (OK), keep or write the same data.
//
// A new window is covered by adding it to Windows().
#include "AppFolder.h"
#include "MessageBoxRecorder.h"
#include "PrintPreviewDlg.h"
#include "PrintReport.h"
#include "ReportPainter.h"
#include "RefOptimizeGheDlg.h"
#include "ReportFixture.h"
#include "ResWaveDlg.h"
#include "ResWavePage.h"
#include "SetColorDlg.h"
#include "SetColorWaveDlg.h"
#include "SrnFormDlg.h"
#include "StrainFormDlg.h"
#include "UiLocale.h"
#include "WidgetTestSupport.h"
#include "WindowHelpers.h"
#include "ZelkGHEModel.h"
#include "GraphColorSet.h"
#include "GraphCurve.h"
#include "MaterialText.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One opened window: the widget shown on the screen and what it keeps.
struct OpenedWindow {
    std::shared_ptr<void> owned;       // the scratch folder and the window's data, destroyed last
    std::unique_ptr<QWidget> window;   // shown and active
    std::function<QByteArray()> store; // runs the window's store (OK) and gives what it kept or wrote
};

// A scratch program folder, Japanese interface, no recorded message boxes.
struct Scratch {
    QTemporaryDir dir;
    QString folder;
    Scratch()
    {
        folder = QDir(dir.path()).canonicalPath() + QLatin1Char('/');
        SetAppFolderForTesting(folder);
        SetUiLocale(LOCALE_JAPANESE);
        ClearRecordedBoxes();
        QueuedAnswers().clear();
    }
    // Every file left in the folder (the page forms copied in left out), its
    // name and bytes, the folder's own path made neutral.
    QByteArray Files() const
    {
        QStringList names;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next().mid(folder.size());
        names.sort();
        QByteArray all;
        for (const QString& n : names) {
            if (n.startsWith(u"PrnFiles/"_s))
                continue;
            QByteArray bytes = ReadBytes(folder + n);
            bytes.replace(folder.toUtf8(), "<folder>/");
            all += n.toUtf8() + "\n" + bytes + "\n";
        }
        return all;
    }
};

QByteArray ProgramSample(const char* path, const Scratch& s)
{
    QByteArray b = ReadBytes(QString::fromUtf8(path));
    b.replace("@PROGRAM_FOLDER@", s.folder.toUtf8());
    return b;
}

QByteArray CurvesText(const GraphCurveSet& c)
{
    return QStringLiteral("auto %1 x %2 %3 %4 y %5 %6 %7")
        .arg(c.autoRange)
        .arg(c.xMin)
        .arg(c.xMax)
        .arg(c.xStep)
        .arg(c.yMin)
        .arg(c.yMax)
        .arg(c.yStep)
        .toUtf8();
}

using Opener = std::function<OpenedWindow()>;

Opener SrnWindow(int page)
{
    return [page] {
        auto s = std::make_shared<Scratch>();
        WriteBytes(s->folder + u"temp.txt"_s, ReadBytes(QStringLiteral(VANTREL_SRN_SAMPLE)));
        auto dlg = std::make_unique<CSrnFormDlg>();
        dlg->SetHostInput(QStringLiteral("3 砂質土"), 1);
        EXPECT_TRUE(dlg->InitWindow());
        dlg->show();
        if (page == 1)
            dlg->OnSrnPage();
        if (page == 2)
            dlg->OnLiquefactionPage();
        EXPECT_EQ(dlg->CurrentPage(), page);
        CSrnFormDlg* d = dlg.get();
        return OpenedWindow{s, std::move(dlg), [s, d] {
                                d->OnOK();
                                return s->Files();
                            }};
    };
}

Opener StrainWindow()
{
    return [] {
        auto s = std::make_shared<Scratch>();
        WriteBytes(s->folder + u"temp.txt"_s, ReadBytes(QStringLiteral(VANTREL_STRAIN_SAMPLE)));
        auto dlg = std::make_unique<CStrainFormDlg>();
        dlg->SetHostInput(QStringLiteral("2 砂質土"), 1, 1);
        EXPECT_TRUE(dlg->InitWindow());
        dlg->show();
        CStrainFormDlg* d = dlg.get();
        return OpenedWindow{s, std::move(dlg), [s, d] {
                                d->OnOK();
                                return s->Files();
                            }};
    };
}

// The waveform editor on the bundled sample in method 0 or 1, on the page of
// the step button (-1: the page it opens on), the radio button of that id
// on that page (if any) then pressed as a user does.
Opener ResWaveWindow(int method, int step, int radioId = 0)
{
    return [method, step, radioId] {
        auto s = std::make_shared<Scratch>();
        QByteArray host = ProgramSample(VANTREL_RESWAVE_SAMPLE, *s);
        if (method == 1) // "# 波形作成方法" 0 -> 1
            host.replace("# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n0\r\n",
                         "# \x94\x67\x8c\x60\x8d\xec\x90\xac\x95\xfb\x96\x40\r\n1\r\n");
        WriteBytes(s->folder + u"temp.txt"_s, host);
        // The project folder of the sample beside it.
        const QString project = QStringLiteral(VANTREL_RESWAVE_PROJECT);
        QDirIterator it(project, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = s->folder + u"project/"_s + from.mid(project.size() + 1);
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        auto dlg = std::make_unique<ResWaveDlg>();
        EXPECT_TRUE(dlg->InitWindow());
        dlg->show();
        if (step >= 0)
            dlg->OnStep(step);
        if (radioId) {
            if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(dlg->Page(dlg->CurrentSlot()), radioId)))
                radio->click();
            else
                ADD_FAILURE() << "no radio " << radioId << " on the page";
        }
        ResWaveDlg* d = dlg.get();
        return OpenedWindow{s, std::move(dlg), [s, d] {
                                d->OnClickedOk();
                                return s->Files();
                            }};
    };
}

Opener PrintPreview(const char* sample, int kind)
{
    return [sample, kind] {
        auto s = std::make_shared<Scratch>();
        CopyPageForms(s->folder);
        QDirIterator it(QStringLiteral(VANTREL_EXAMPLES_DIR "/") + QString::fromUtf8(sample), QDir::Files);
        while (it.hasNext()) {
            const QString from = it.next();
            QFile::copy(from, s->folder + QFileInfo(from).fileName());
        }
        auto report = std::make_shared<CPrintReport>();
        report->SetMessageHandler([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        EXPECT_TRUE(kind == REPORT_MATERIAL ? report->ReadMaterialData() : report->ReadPrintData());
        auto dlg = std::make_unique<CPrintPreviewDlg>();
        dlg->SetReport(report.get(), kind);
        EXPECT_TRUE(dlg->OnInitDialog());
        dlg->show();
        auto owned = std::make_shared<std::pair<std::shared_ptr<Scratch>, std::shared_ptr<CPrintReport>>>(s, report);
        return OpenedWindow{owned, std::move(dlg), [report] {
                                return QByteArray("page numbers ") + (report->m_PageNumbers ? "on" : "off");
                            }};
    };
}

// A drawing-settings dialog of the fitting charts on a curve set with its
// automatic range on or off.
template <class Dlg>
Opener ChartSettings(bool autoRange)
{
    return [autoRange] {
        auto s = std::make_shared<Scratch>();
        auto data = std::make_shared<std::tuple<GraphColorSet, GraphCurveSet, bool>>();
        auto& [colours, curves, unchanged] = *data;
        curves.autoRange = autoRange;
        unchanged = true;
        auto dlg = std::make_unique<Dlg>();
        dlg->SetTargets(&colours, &curves, &unchanged);
        dlg->show();
        Dlg* d = dlg.get();
        auto owned = std::make_shared<std::pair<std::shared_ptr<Scratch>, decltype(data)>>(s, data);
        return OpenedWindow{owned, std::move(dlg), [data, d] {
                                d->OnOK();
                                auto& [colours, curves, unchanged] = *data;
                                return CurvesText(curves) + (unchanged ? " unchanged" : " changed");
                            }};
    };
}

// The drawing settings of a waveform graph of the kind (0 time history, 1
// response spectrum, 2 Fourier spectrum); its edits go straight into the setting.
Opener WaveGraphSettings(int kind)
{
    return [kind] {
        auto s = std::make_shared<Scratch>();
        auto setting = std::make_shared<WaveGraphSetting>();
        auto dlg = std::make_unique<CSetColorWaveDlg>();
        dlg->SetTarget(setting.get(), kind);
        dlg->show();
        auto owned = std::make_shared<std::pair<std::shared_ptr<Scratch>, decltype(setting)>>(s, setting);
        return OpenedWindow{owned, std::move(dlg), [setting] {
                                QByteArray text;
                                for (const AxisSetting* a : {&setting->m_X, &setting->m_Y})
                                    text += QStringLiteral("auto %1 log %2 origin %3 step %4; ")
                                                .arg(a->m_Auto)
                                                .arg(a->m_Second)
                                                .arg(a->m_TickOrigin)
                                                .arg(a->m_TickStep)
                                                .toUtf8();
                                return text;
                            }};
    };
}

Opener GheParameters()
{
    return [] {
        auto s = std::make_shared<Scratch>();
        auto model = std::make_shared<CZelkGHEModel>();
        model->SetName(u"sand"_s);
        model->SetUnitWeight(18);
        model->SetG0(50000);
        model->SetStrengthAdjust(1);
        model->SetHmax(20);
        model->SetBetaH(1);
        model->SetSigmaM(100);
        model->SetHDModel();
        auto dlg = std::make_unique<CRefOptimizeGheDlg>();
        dlg->SetTarget(model.get(), 1, 1);
        dlg->show();
        CRefOptimizeGheDlg* d = dlg.get();
        auto owned = std::make_shared<std::pair<std::shared_ptr<Scratch>, decltype(model)>>(s, model);
        return OpenedWindow{owned, std::move(dlg), [model, d] {
                                d->OnOK();
                                MaterialTextWriter out;
                                model->Save(out);
                                return out.Text().toUtf8();
                            }};
    };
}

struct WindowCase {
    const char* name;
    Opener open;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

std::vector<WindowCase> Windows()
{
    return {
        {"srn-input", SrnWindow(0)},
        {"srn-fit", SrnWindow(1)},
        {"srn-liquefaction", SrnWindow(2)},
        {"srn-settings", ChartSettings<CSetColorSrnDlg>(true)},
        {"srn-liquefaction-settings", ChartSettings<CSetColorSrnLiquidDlg>(false)},
        {"strain", StrainWindow()},
        {"strain-settings", ChartSettings<CSetColorStrainDlg>(true)},
        {"reswave-method", ResWaveWindow(0, -1)},
        {"reswave-wave", ResWaveWindow(0, 1)},
        {"reswave-position", ResWaveWindow(0, 2)},
        {"reswave-simple-ratio", ResWaveWindow(0, 3)},
        {"reswave-ratio-edit", ResWaveWindow(0, 4)},
        {"reswave-check", ResWaveWindow(0, 5)},
        {"reswave-onedim-method", ResWaveWindow(1, -1)},
        {"reswave-onedim-ratio", ResWaveWindow(1, 4)},
        {"reswave-onedim-check", ResWaveWindow(1, 5)},
        {"reswave-layers", ResWaveWindow(1, 6)},
        {"reswave-conditions", ResWaveWindow(1, 7)},
        {"reswave-pullback", ResWaveWindow(1, 8)},
        {"reswave-pullback-observation", ResWaveWindow(1, 8, 1183)},  // the boxes of the pulled-back wave enabled
        {"reswave-graph-settings-time", WaveGraphSettings(0)},
        {"reswave-graph-settings-spectrum", WaveGraphSettings(1)},
        {"ghe-parameters", GheParameters()},
        {"print-preview", PrintPreview("print", REPORT_ANALYSIS)},
        {"printmat-preview", PrintPreview("printmat", REPORT_MATERIAL)},
    };
}

void Settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The check boxes and radio buttons the window shows, in the order they were made.
std::vector<QAbstractButton*> Checkables(QWidget* window)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(window))
            found.push_back(b);
    return found;
}

QString Describe(QAbstractButton* b)
{
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(b->metaObject()->className()), b->text(),
                                                 b->objectName());
}

// Where a mouse click lands on the control: its indicator, inside the click area.
QPoint IndicatorCentre(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b)
        .center();
}

enum class Way { Accessibility, Keyboard, Mouse };

struct Outcome {
    QString control;
    bool enabled = false;
    bool radio = false;
    bool checkedBefore = false;
    bool checkedAfter = false;
    QImage screen;
    QStringList messages;
    QByteArray data;
};

Outcome Act(const WindowCase& c, size_t index, Way way)
{
    Outcome out;
    OpenedWindow w = c.open();
    if (!w.window)
        return out;
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get(), 5000));
    Settle();
    const auto controls = Checkables(w.window.get());
    if (index >= controls.size()) {
        ADD_FAILURE() << c.name << ": control " << index << " missing";
        return out;
    }
    QAbstractButton* b = controls[index];
    out.control = Describe(b);
    out.enabled = b->isEnabled();
    out.radio = qobject_cast<QRadioButton*>(b) != nullptr;
    out.checkedBefore = b->isChecked();
    // The focus where a mouse click puts it, so that both pictures agree on it.
    if (b->isEnabled())
        b->setFocus(Qt::OtherFocusReason);
    Settle();
    ClearRecordedBoxes();
    if (way == Way::Accessibility) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        if (!actions) {
            ADD_FAILURE() << "no accessible actions: " << out.control.toStdString();
            return out;
        }
        // A disabled control offers no toggle, as a disabled control ignores the mouse.
        if (b->isEnabled()) {
            EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
                << out.control.toStdString();
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
    } else if (way == Way::Keyboard) {
        QTest::keyClick(b, Qt::Key_Space);  // the focused control, as a user presses Space
    } else {
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, IndicatorCentre(b));
    }
    Settle();
    out.checkedAfter = b->isChecked();
    QWidget* top = w.window.get();
    out.screen = top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    for (const RecordedBox& box : RecordedBoxes())
        out.messages << box.text;
    out.data = w.store();
    for (const RecordedBox& box : RecordedBoxes())
        out.messages << box.text;
    Settle();
    return out;
}

QString ShotPath(const char* window, size_t index, const char* way)
{
    const QString folder = ScreenshotFolder(u"checkables"_s);
    return QStringLiteral("%1/%2-%3-%4.png").arg(folder, QString::fromLatin1(window)).arg(index).arg(
        QString::fromLatin1(way));
}

class CheckableControls : public ::testing::TestWithParam<WindowCase> {
protected:
    void TearDown() override
    {
        SetAppFolderForTesting(QString());
        QueuedAnswers().clear();
    }
};

TEST_P(CheckableControls, AccessibilityToggleActsAsTheMouseClick)
{
    const WindowCase& c = GetParam();
    QApplication::setCursorFlashTime(0);  // no blinking caret in the pictures
    size_t count = 0;
    {
        OpenedWindow first = c.open();
        ASSERT_TRUE(first.window);
        Settle();
        count = Checkables(first.window.get()).size();
        // Showing the data it opened on is the program's own change of its
        // controls: no handler of a user's change may run and ask something.
        for (const RecordedBox& box : RecordedBoxes())
            ADD_FAILURE() << c.name << " asked on opening: " << box.text.toStdString();
        SaveScreenshot(first.window.get(), u"checkables"_s, QString::fromLatin1(c.name) + u".png"_s);
    }
    for (size_t i = 0; i < count; ++i) {
        const Outcome m = Act(c, i, Way::Mouse);
        SCOPED_TRACE(std::string(c.name) + ": " + m.control.toStdString());
        // The mouse really changed the control: a check box flips, a radio
        // becomes checked (a checked one stays so); a disabled one stays.
        const bool expected = !m.enabled ? m.checkedBefore : m.radio ? true : !m.checkedBefore;
        EXPECT_EQ(m.checkedAfter, expected);
        for (const auto& [way, wayName] : {std::pair{Way::Accessibility, "toggle"}, std::pair{Way::Keyboard, "space"}}) {
            const Outcome a = Act(c, i, way);
            SCOPED_TRACE(wayName);
            ASSERT_EQ(a.control, m.control);
            EXPECT_EQ(a.checkedBefore, m.checkedBefore);
            EXPECT_EQ(a.checkedAfter, m.checkedAfter);
            EXPECT_EQ(a.messages.join(u" | "_s).toStdString(), m.messages.join(u" | "_s).toStdString());
            // What the windows kept, as text (the host's files are CP932: compared as bytes all the same).
            EXPECT_EQ(a.data.toStdString(), m.data.toStdString());
            const bool same = a.screen == m.screen;
            EXPECT_TRUE(same) << "the windows look different; see " << ShotPath(c.name, i, wayName).toStdString();
            if (!same) {
                a.screen.save(ShotPath(c.name, i, wayName));
                m.screen.save(ShotPath(c.name, i, "mouse"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CheckableControls, ::testing::ValuesIn(Windows()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n;
                         });

} // namespace
