#pragma once
// The program's Jet texts turned into SQLite SQL: criteria such as `page = 12`,
// `ROMAN = 'Title'`, `ID = 42`, `body LIKE '*word*'`, and record sources "tblMain" or
// `SELECT * FROM tblMain WHERE <criteria>`. Every literal becomes a bound parameter, so reader
// text can only ever be matched. Field names (ID, body, note, page, roman) are taken in any
// letter case; operators = <> < > <= >= LIKE, NOT LIKE, AND, OR, NOT and parentheses; AND binds
// before OR. Text comparisons ignore letter case. A text that does not parse throws BookError.
#include <QString>
#include <QVariant>
#include <vector>

struct JetCondition {
    QString sql;                  // an SQLite condition with `?` parameters; empty: every row
    std::vector<QVariant> params; // in the order of the `?`
};

// A criteria text, as given to a find.
JetCondition parseJetCriteria(const QString& criteria);

// A record source: "tblMain" (an empty condition) or a SELECT of every field of tblMain.
JetCondition parseJetSource(const QString& source);

// The canonical column name for a field name in any letter case, or an empty text.
QString jetFieldName(const QString& name);
