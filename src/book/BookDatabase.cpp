#include "book/BookDatabase.h"

#include "book/BookError.h"

BookDatabase::BookDatabase(const QString& path) : m_path(path) {
    try {
        m_db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::ReadWrite);
    } catch (const SqliteError& e) {
        throw BookError(e.description());
    }
}

BookDatabase::~BookDatabase() = default;
