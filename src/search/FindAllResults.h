#pragma once
// The lines of Find All: one per section found, " Page: " + its page + two blanks + about 70
// characters of its text around the first match, the match in the middle. Only the sections'
// rowids are kept, and the first lines, which the search makes as it finds them; any other line
// is made from the book when the list shows it, so that a text found in most of a large book
// costs a few bytes a section.
#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class SqliteDatabase;

// The line of a section; an excerpt from the start when the text is not found in it as it
// stands (a pattern character, `*` or `?`, matched).
QString findAllLine(const QVariant& page, const QString& body, const QString& text,
                    bool ignoreAccents);

// About this many characters of the section's text on a line.
constexpr int FindAllExcerptLength = 70;

class FindAllResults : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FindAllResults(QObject* parent = nullptr);
    ~FindAllResults() override;

    // A new search over this book: the list is emptied.
    void reset(SqliteDatabase* book, const QString& text, bool ignoreAccents);
    // More sections; `lines`, where given, are the lines of the first of them, made already.
    void append(const QList<qint64>& rowids, const QStringList& lines = {});
    qint64 rowidAt(int row) const { return m_rowids[size_t(row)]; }
    const QString& text() const { return m_text; }
    bool ignoresAccents() const { return m_ignoreAccents; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString lineAt(int row) const;

    SqliteDatabase* m_book = nullptr;
    QString m_text;
    bool m_ignoreAccents = false;
    std::vector<qint64> m_rowids;
    mutable QHash<int, QString> m_lines; // the lines made so far, a screenful or a few
};
