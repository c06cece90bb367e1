#pragma once
// What the sheet's painter and the pages after the sheet share: the sheet's
// face and the drawing of a laid-out line.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextLine>

namespace halvane {

// The sheet's face at points, bold or not.
QFont SheetFont(double points, bool bold);

// Draws a laid-out line as QTextLine::draw does, less the isolation marks
// around the record's text; layoutAt is where the line's layout has its
// origin.
void DrawLine(QPainter& painter, const QTextLine& line, const QString& text, const QPointF& layoutAt);

} // namespace halvane
