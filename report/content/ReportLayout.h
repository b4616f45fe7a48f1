#pragma once
// What the report builders call on the print-layout library, as an interface,
// so that a build can go into the real library (CInsAll3Layout over CInsAll3)
// or into a recording of its own in the tests. The calls and their order are
// those of CInsAll3 (InsAll3.h):
//   SetStart(fields, folder)   once per build; fields stays attached
//   SetPage(form, 1, key)      appends a block with the fields as they are now
//   SetReturn()                ends the current page
//   SetEnd()                   ends the layout; PageCount() is valid afterwards
//   MovePageBefore(p, b)       zero-based page indexes
// CurrentPage() is the page being built (null before its first block): the
// builders rename its picture frames with SetPictureSuffix. ContentsCounters()
// are the four counters the contents pages reset before their first block.
#include "InsAll3.h"

#include <QString>
#include <QStringList>

#include <array>

class CReportLayout {
public:
    virtual ~CReportLayout() = default;

    virtual void SetStart(QStringList* fields, const QString& folder) = 0;
    virtual void SetPage(const QString& form, int count, const QString& key) = 0;
    virtual void SetReturn() = 0;
    virtual void SetEnd() = 0;
    virtual void MovePageBefore(int page, int before) = 0;
    virtual int PageCount() const = 0;
    virtual CInsPage* CurrentPage() = 0;
    virtual std::array<int, 4>& ContentsCounters() = 0;
};

// The real library behind the interface; borrows the layout object.
class CInsAll3Layout final : public CReportLayout {
public:
    explicit CInsAll3Layout(CInsAll3& layout) : m_layout(layout) {}

    void SetStart(QStringList* fields, const QString& folder) override { m_layout.SetStart(fields, folder); }
    void SetPage(const QString& form, int count, const QString& key) override { m_layout.SetPage(form, count, key); }
    void SetReturn() override { m_layout.SetReturn(); }
    void SetEnd() override { m_layout.SetEnd(); }
    void MovePageBefore(int page, int before) override { m_layout.MovePageBefore(page, before); }
    int PageCount() const override { return m_layout.pageCount; }
    CInsPage* CurrentPage() override { return m_layout.currentPage; }
    std::array<int, 4>& ContentsCounters() override { return m_layout.contentsCounters; }

    CInsAll3& Layout() { return m_layout; }

private:
    CInsAll3& m_layout;
};

// On the page, walks the placed items from the last one backwards and renames
// the first picture frame (type 9) called name to name + suffix. Nothing
// happens when there is none, or no page.
void SetPictureSuffix(CInsPage* page, const QString& name, const QString& suffix);
void SetPictureSuffix(CReportLayout* layout, const QString& name, const QString& suffix);
