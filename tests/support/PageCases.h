#pragma once
// The page composition cases that the reading session and the main window are both held to:
// a book, the sections per page, the moves before the redraw, a query, and the page text,
// caption and current section that result.
#include "BookBuilder.h"

#include <QList>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(QList<SectionRow>)

// What ends a page cut at 31,500 characters.
extern const QString PageCutNotice;

// The columns book, perPage, moves, query, text, caption, firstId, and the rows.
void addPageCompositionCases();
