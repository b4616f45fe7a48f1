#pragma once
// The reference and explanation dialogs: a picture (formulas, a chart
// explanation, model diagrams) or one fixed note. None changes any data;
// OK, Cancel and Close only close them.
//
//   CRefCommonDlg       the opener's picture and caption; the window fits the
//                       picture (client = picture + 21 x + 50 pixels) and keeps
//                       that size; with the OK-and-Cancel flag 0 only one
//                       button, "閉じる", at the lower right
//   CRefEqOrvadTimeDlg  the note on the host's 30000 time steps, in a grid
//   CRefFuncDlg         the four liquefaction-constant functions (picture 148)
//   CRefFuncStrainDlg   the strength-reduction formulas (picture 143)
//   CRefGraphDlg        the SR-N relation explained (picture 144)
//
// The pictures are painted in the UI language (RefPictures.h); the captions
// and button texts of CRefFuncDlg and CRefGraphDlg come from the string
// table, the other texts are the same in both languages.
#include "ResizeManage.h"

#include <QDialog>
#include <QImage>

class CSpread7;
class QLabel;
class QPushButton;

// A dialog that shows one picture above its buttons and fits itself to it.
class CRefPictureDlgBase : public QDialog {
    Q_OBJECT
public:
    int DoModal();
    QLabel* Picture() const { return m_picture; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    const QImage& PictureImage() const { return m_image; }

protected:
    CRefPictureDlgBase(QWidget* parent, const QString& templateCaption);
    // Lays the window out for the picture and the buttons shown.
    void FitToPicture(const QImage& image, bool okAndCancel, const QString& closeText);
    void resizeEvent(QResizeEvent* event) override;

    QLabel* m_picture = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QImage m_image;
    CResizeManage m_resize;
    bool m_laidOut = false;
};

class CRefCommonDlg : public CRefPictureDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 206;
    static constexpr int IDC_PICTURE = 1206;

    explicit CRefCommonDlg(QWidget* parent = nullptr);
    // The picture (RefPictures.h ids) and whether OK and Cancel show (0: one
    // "閉じる" button).
    void SetBitmap(unsigned id, int showOkAndCancel);
    // An empty caption keeps "Dialog".
    void SetCaption(const QString& caption) { m_caption = caption; }
    void OnInitDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    unsigned m_bitmap = 0;
    int m_showOkAndCancel = 0;
    QString m_caption;
    bool m_initialised = false;
};

class CRefEqOrvadTimeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_GRID = 1159;

    explicit CRefEqOrvadTimeDlg(QWidget* parent = nullptr);
    int DoModal();
    CSpread7* Grid() const { return m_grid; }
    QPushButton* CloseButton() const { return m_close; }
    static QString Note();

protected:
    // Escape does not close; Enter outside the grid moves to the next control.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CSpread7* m_grid = nullptr;
    QPushButton* m_close = nullptr;
};

class CRefFuncDlg : public CRefPictureDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 147;
    explicit CRefFuncDlg(QWidget* parent = nullptr);
};

class CRefFuncStrainDlg : public CRefPictureDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 154;
    explicit CRefFuncStrainDlg(QWidget* parent = nullptr);
};

class CRefGraphDlg : public CRefPictureDlgBase {
    Q_OBJECT
public:
    static constexpr int IDD = 171;
    explicit CRefGraphDlg(QWidget* parent = nullptr);
};
