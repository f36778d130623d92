#pragma once
// Builds small books of exactly the shape a case needs.
#include <QList>
#include <QString>
#include <QVariant>

struct SectionRow {
    qint64 id;
    QVariant body; // a null QVariant stores Null
    int page;
    QVariant roman; // a null QVariant stores Null
    QVariant note = QString();
};

// Writes a book file with these sections in this reading order; returns its path.
QString writeBook(const QString& path, const QList<SectionRow>& sections);

// n sections on consecutive pages starting at 1, ids 1000, 1010, ...; body "Section k text."
// and roman from the first writing title.
QList<SectionRow> simpleSections(int count, int sectionsPerPage = 1);

// Six simple sections (IDs 1000 to 1050, one a page) whose notes are the note search's cases:
// 1010, 1030 and 1050 hold "grace" in some letter case, 1020's note is Null.
QList<SectionRow> notedSections();
