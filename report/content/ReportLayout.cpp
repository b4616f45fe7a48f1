/*
 * Gives the picture frame placed last a name of its own, because a form block placed repeatedly
 * brings in frames that share one name.
 */
#include "ReportLayout.h"

void SetPictureSuffix(CInsPage* page, const QString& name, const QString& suffix)
{
    if (!page)
        return;
    for (auto it = page->items.rbegin(); it != page->items.rend(); ++it) {
        if (it->type == INS_ITEM_PICTURE && it->text == name) {
            it->text = name + suffix;
            return;
        }
    }
}

void SetPictureSuffix(CReportLayout* layout, const QString& name, const QString& suffix)
{
    if (layout)
        SetPictureSuffix(layout->CurrentPage(), name, suffix);
}
