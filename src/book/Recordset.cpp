#include "book/Recordset.h"

#include "book/BookError.h"

Recordset::Recordset(BookDatabase* database, QObject* parent) : QObject(parent), m_database(database) {}
Recordset::~Recordset() = default;
void Recordset::setDatabase(BookDatabase* database) { m_database = database; }
void Recordset::refresh() {}
void Recordset::moveFirst() {}
void Recordset::moveLast() {}
void Recordset::moveNext() {}
void Recordset::movePrevious() {}
void Recordset::findFirst(const QString&) {}
void Recordset::findLast(const QString&) {}
void Recordset::findNext(const QString&) {}
void Recordset::findPrevious(const QString&) {}
bool Recordset::bof() const { return m_index < 0; }
bool Recordset::eof() const { return m_index >= (long long)m_rowids.size(); }
Recordset::Bookmark Recordset::bookmark() const { return 0; }
void Recordset::setBookmark(Bookmark) {}
QVariant Recordset::field(const QString&) const { return QVariant(); }
void Recordset::setNote(const QString&) {}
void Recordset::find(const QString&, int, bool) {}
void Recordset::moveTo(long long) {}
