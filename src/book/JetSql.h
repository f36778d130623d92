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

// The deepest nesting of parentheses and NOTs a text may have; a deeper one throws BookError.
// The parser descends once per level, so the limit bounds its stack. It is also what SQLite's
// own parser (3.40) is sure to take in a find's statement: its stack overflows from 17 levels
// of "(page = 1 OR page = 1 AND ", so every text accepted here is one the engine can prepare.
inline constexpr int JetMaxNesting = 16;

// A criteria text, as given to a find.
JetCondition parseJetCriteria(const QString& criteria);

// A record source: "tblMain" (an empty condition) or a SELECT of every field of tblMain.
JetCondition parseJetSource(const QString& source);

// The canonical column name for a field name in any letter case, or an empty text.
QString jetFieldName(const QString& name);
