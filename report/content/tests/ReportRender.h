#pragma once
// Drawing a build of the real layout library for the report tests: every page
// to <build>/screenshots/report/<name>.pdf and <name>-NN.png, the picture
// frames (which the page painter fills) outlined and named in grey.
#include "InsAll3.h"

#include <QString>
#include <QStringList>

// The field texts of a page of the real layout, by field number, in placing order.
QStringList FieldTexts(const CInsPage* page, int field);
// Every page to <name>.pdf and <name>-NN.png; checks the PDF's page count
// with pdfinfo when it is there.
void Render(CInsAll3& layout, const QString& name);
