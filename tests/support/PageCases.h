#pragma once
// The page cases that the reading session and the main window are both held to: how a page is
// composed (a book, the sections per page, the moves before the redraw, a query, and the page
// text, caption and current section that result), and where a go to a page lands.
#include "BookBuilder.h"

#include <QList>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(QList<SectionRow>)

// What ends a page cut at 31,500 characters.
extern const QString PageCutNotice;

// The columns book, perPage, moves, query, text, caption, firstId, and the rows.
void addPageCompositionCases();

// Eight sections "Section 1." to "Section 8." on pages 1, 1, 2, 5, 20, 32, 269 and 269: pages 3
// and 4 are empty, and so are 6 to 19 and 21 to 31.
QList<SectionRow> pagedBook();

// The columns page and shown (the section on screen after going to the page from the last
// section of pagedBook()), and the rows.
void addPageSearchCases();
