/*
 * Presents search hits as a flat list model whose lines can be composed as late as the moment a
 * view asks for them. reset() sets the book, text and accent switch of a search, append() adds
 * hits, and data() goes through lineAt(), which takes a line from the cache or reads the section
 * and has findAllLine() cut an excerpt around the match. The row IDs are the lasting content;
 * m_lines is a cache keyed by row number.
 */
#include "search/FindAllResults.h"

#include "book/SearchFolding.h"
#include "platform/Sqlite.h"

#include <algorithm>

namespace {
// A line holds no line break.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return text;
}

// Keeps a surrogate pair whole at either end of [start, end).
void keepPairsWhole(const QString& text, int& start, int& end) {
    // Either end can move outwards by one, so the excerpt may be up to two characters longer than
    // its set length.
    if (start > 0 && text[start].isLowSurrogate())
        --start;
    if (end < text.size() && text[end].isLowSurrogate())
        ++end;
}

constexpr int LinesKept = 2000;
} // namespace

QString findAllLine(const QVariant& page, const QString& body, const QString& text,
                    bool ignoreAccents) {
    const QString flat = oneLine(body);
    int start = 0;
    if (const auto match = findInText(flat, text, 0, ignoreAccents)) {
        const int middle = match->start + match->length / 2;
        // Centres the excerpt on the match; near the end of the body it is then pulled back to
        // keep its full length. Were that length 100, a 6-character match at 990 in a body of 1000
        // would have its middle at 993 and start at 943; end is capped at 1000, so start moves
        // back to 900.
        start = qMax(0, middle - FindAllExcerptLength / 2);
    }
    int end = qMin(int(flat.size()), start + FindAllExcerptLength);
    start = qMax(0, end - FindAllExcerptLength);
    keepPairsWhole(flat, start, end);
    QString excerpt = flat.mid(start, end - start);
    if (start > 0)
        excerpt.prepend(QStringLiteral("..."));
    if (end < flat.size())
        excerpt.append(QStringLiteral("..."));
    return QStringLiteral(" Page: ") + page.toString() + QStringLiteral("  ") + excerpt;
}

FindAllResults::FindAllResults(QObject* parent) : QAbstractListModel(parent) {}

FindAllResults::~FindAllResults() = default;

void FindAllResults::reset(SqliteDatabase* book, const QString& text, bool ignoreAccents) {
    beginResetModel();
    m_book = book;
    m_text = text;
    m_ignoreAccents = ignoreAccents;
    m_rowids.clear();
    m_rowids.shrink_to_fit();
    // The cached lines were made for the previous search and are keyed by row, so they would
    // otherwise appear under the new hits.
    m_lines.clear();
    endResetModel();
}

void FindAllResults::append(const QList<qint64>& rowids, const QStringList& lines) {
    if (rowids.isEmpty())
        return;
    const int first = int(m_rowids.size());
    beginInsertRows(QModelIndex(), first, first + int(rowids.size()) - 1);
    m_rowids.insert(m_rowids.end(), rowids.cbegin(), rowids.cend());
    // There may be fewer lines than row IDs; lineAt() reads the others when they are asked for.
    for (int i = 0; i < std::min(lines.size(), rowids.size()); ++i)
        m_lines.insert(first + i, lines[i]);
    endInsertRows();
}

int FindAllResults::rowCount(const QModelIndex& parent) const {
    // Rows of a flat list have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_rowids.size());
}

QVariant FindAllResults::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return lineAt(index.row());
}

QString FindAllResults::lineAt(int row) const {
    const auto known = m_lines.constFind(row);
    if (known != m_lines.cend())
        return *known;
    QString line;
    try {
        if (!m_book)
            return QString();
        // A statement of its own each time: none outlives the book's connection, and no read
        // lock stays with the book.
        SqliteStatement read(*m_book,
                             QStringLiteral("SELECT page, body FROM tblMain WHERE rowid = ?"));
        read.bind(1, rowidAt(row));
        if (read.step())
            line = findAllLine(read.column(0), read.column(1).toString(), m_text, m_ignoreAccents);
    } catch (const SqliteError&) {
        return QString(); // the book cannot be read just now: asked again on the next paint
    }
    // At the limit the whole cache is dropped, not just the oldest lines; a dropped line is read
    // again when next asked for.
    if (m_lines.size() >= LinesKept)
        m_lines.clear();
    m_lines.insert(row, line);
    return line;
}
