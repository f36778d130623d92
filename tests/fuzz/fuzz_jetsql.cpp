// The criteria parser and the record-source parser on any text. A text is either refused with
// a BookError or turned into SQL that SQLite prepares, with one bound parameter per literal.
#include "book/BookError.h"
#include "book/JetLike.h"
#include "book/JetSql.h"
#include "platform/Sqlite.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sqlite3.h>

namespace {

SqliteDatabase& book() {
    static const std::unique_ptr<SqliteDatabase> db = [] {
        auto d = std::make_unique<SqliteDatabase>(QStringLiteral(":memory:"),
                                                  SqliteDatabase::Mode::Create);
        d->exec(QStringLiteral("CREATE TABLE tblMain(ID INTEGER NOT NULL UNIQUE, body TEXT, "
                               "note TEXT, page INTEGER, roman TEXT)"));
        d->exec(QStringLiteral("INSERT INTO tblMain VALUES(1, 'Love and light', '', 1, 'Alpha')"));
        registerJetFunctions(d->handle());
        return d;
    }();
    return *db;
}

void checkRuns(const JetCondition& condition) {
    if (condition.sql.isEmpty())
        return;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = ("SELECT rowid FROM tblMain WHERE " + condition.sql).toUtf8();
    if (sqlite3_prepare_v2(book().handle(), sql.constData(), -1, &statement, nullptr) !=
        SQLITE_OK) {
        // A long chain of AND and OR may pass SQLite's limit on an expression's size.
        if (QString::fromUtf8(sqlite3_errmsg(book().handle())).contains("too large"))
            return;
        std::abort();
    }
    if (size_t(sqlite3_bind_parameter_count(statement)) != condition.params.size())
        std::abort();
    sqlite3_finalize(statement);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        checkRuns(parseJetCriteria(text));
    } catch (const BookError&) {
    }
    try {
        checkRuns(parseJetSource(QStringLiteral("SELECT * FROM tblMain WHERE ") + text));
    } catch (const BookError&) {
    }
    return 0;
}
