/*
 * Writes small SQLite books for tests and supplies rows to fill them. An existing file at the path
 * is replaced, and the rows go in within one transaction, in list order. The noted rows are the
 * simple ones with only their notes changed.
 */
#include "BookBuilder.h"

#include "book/BookDatabase.h"
#include "platform/Sqlite.h"

#include <QDir>
#include <QFileInfo>

QString writeBook(const QString& path, const QList<SectionRow>& sections) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    SqliteDatabase db(path, SqliteDatabase::Mode::Create);
    db.exec(BookTableSql);
    db.exec("BEGIN");
    SqliteStatement insert(db, InsertSectionSql);
    for (const SectionRow& s : sections) {
        insert.reset();
        insert.bind(1, QVariant(s.id));
        insert.bind(2, s.body);
        insert.bind(3, s.note);
        insert.bind(4, QVariant(s.page));
        insert.bind(5, s.roman);
        insert.step();
    }
    db.exec("COMMIT");
    return path;
}

QList<SectionRow> simpleSections(int count, int sectionsPerPage) {
    QList<SectionRow> rows;
    // With two sections a page, k = 0 to 3 gives pages 1, 1, 2, 2. qMax turns a count of 0 into 1,
    // so nothing divides by zero.
    for (int k = 0; k < count; ++k)
        rows.append({1000 + 10 * k, QStringLiteral("Section %1 text.").arg(k + 1),
                     1 + k / qMax(1, sectionsPerPage), QStringLiteral("Romans")});
    return rows;
}

QList<SectionRow> notedSections() {
    QList<SectionRow> rows = simpleSections(6);
    rows[0].note = QStringLiteral("Nothing here");
    rows[1].note = QStringLiteral("Grace and mercy");
    rows[2].note = QVariant();
    rows[3].note = QStringLiteral("the word GRACE and grace");
    rows[4].note = QStringLiteral("don't forget");
    rows[5].note = QStringLiteral("grace again");
    return rows;
}
