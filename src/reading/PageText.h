#pragma once
// The text of a page and the window caption, composed from section values alone so that they
// can be checked without a window.
#include "book/SearchFolding.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The most book text the page box is given; more is cut and followed by pageTruncationNotice().
constexpr int PageTextLimit = 31500;

// Each body followed by an empty line (CR LF CR LF); a Null body gives only the line breaks.
QString composePageText(const QList<QVariant>& bodies);

// The composed text as the page box shows it: unchanged up to PageTextLimit characters,
// otherwise its first PageTextLimit characters and the notice.
QString limitPageText(const QString& composed);
QString pageTruncationNotice();

// "Orrindel[ - Section: <roman>]  p.<from>" or "...  pp.<from>-<to>". A query shows only the
// first page. An empty or Null roman leaves the section part out.
QString pageCaption(const QVariant& roman, const QVariant& fromPage, const QString& toPage,
                    bool queryActive);

// Where a passage stands in the book: "Orrindel p.<page>" (a Null page gives "Orrindel p."), as
// printed pages, Feast writings and copied passages end.
QString pageAttribution(const QVariant& page);

// The source line of a copied passage: "— <title>, Orrindel p.<page>", or "— Orrindel p.<page>"
// for a section outside every writing.
QString copyReference(const QVariant& roman, const QVariant& page);

// Where the find text is highlighted after a redraw: the first occurrence, letter case ignored
// (and accents and apostrophe styles when `ignoreAccents`); nothing when it does not occur or
// has fewer than two characters.
std::optional<TextSpan> pageHighlight(const QString& pageText, const QString& findText,
                                      bool ignoreAccents);
