/*
 * Makes the benchmark's books through an outside tool and plain SQL, and reads back the numbers
 * that its checks need. The word is planted after the copying: planted before, it would stand at
 * the end of each copy. Planting and reading both take the row with the highest rowid as the last
 * section, so the two must change together.
 */
#include "BenchBooks.h"

#include "book/BookDatabase.h"
#include "platform/Sqlite.h"

#include <QProcess>
#include <QStringList>

bool makeSampleBook(const QString& path, bool wholeText) {
    QProcess tool;
    QStringList args;
    if (wholeText)
        args << "--whole-bible";
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(MAKE_SAMPLE_BOOK), args << path);
    // -1 waits without a limit; Qt's default would give up after 30 seconds.
    tool.waitForFinished(-1);
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void makeRepeatedBook(const QString& source, const QString& path, int copies) {
    SqliteDatabase db(path, SqliteDatabase::Mode::Create);
    db.exec(BookTableSql);
    // The attach has to run before `copy` is prepared, as preparing resolves source.tblMain.
    SqliteStatement attach(db, "ATTACH ? AS source");
    attach.bind(1, source);
    attach.step();
    db.exec("BEGIN");
    // Each copy's IDs and pages start past the last copy's.
    SqliteStatement copy(db, "INSERT INTO tblMain(ID, body, note, page, roman) "
                             "SELECT ID + ?1 * (SELECT max(ID) + 1 FROM source.tblMain), body, "
                             "note, page + ?1 * (SELECT max(page) FROM source.tblMain), roman "
                             "FROM source.tblMain ORDER BY rowid");
    // With a highest ID of 100 and a highest page of 50, k = 0 keeps the source's numbers and k =
    // 2 adds 202 to IDs and 100 to pages.
    for (int k = 0; k < copies; ++k) {
        copy.reset();
        copy.bind(1, QVariant(k));
        copy.step();
    }
    db.exec("COMMIT");
}

void plantWordInLastSection(const QString& path) {
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadWrite);
    SqliteStatement plant(db, "UPDATE tblMain SET body = body || ' ' || ? WHERE rowid = "
                              "(SELECT max(rowid) FROM tblMain)");
    plant.bind(1, QString::fromLatin1(PlantedWord));
    plant.step();
}

BookFacts readBookFacts(const QString& path) {
    SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
    BookFacts facts;
    SqliteStatement last(db, "SELECT ID, page FROM tblMain ORDER BY rowid DESC LIMIT 1");
    if (last.step()) {
        facts.lastId = last.columnInt64(0);
        facts.lastPage = last.columnInt64(1);
    }
    // The cast makes length() count bytes, not characters: an "é" in UTF-8 counts 2.
    SqliteStatement sums(db, "SELECT count(*), min(rowid), sum(length(CAST(body AS BLOB))) "
                             "FROM tblMain");
    if (sums.step()) {
        facts.sections = sums.columnInt64(0);
        facts.firstRowid = sums.columnInt64(1);
        facts.textBytes = sums.columnInt64(2);
    }
    return facts;
}
