#pragma once
// The search behind Find All: every section of the reader's record set whose text holds the
// find text, in reading order, found on a thread of its own with its own connection to the
// book, so that typing never waits for it. The sections come in batches as they are found; a
// newer search cancels an older one, whose batches never arrive.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class BookDatabase;
class TextFilter;

struct FindAllRequest {
    QString text; // the find text as a find builds it (Whole Word's blanks included)
    bool ignoreAccents = false;
    QString recordSource; // "tblMain", or a query's SELECT: only its sections
    // The book's text filter when it is read: the search then skips what cannot hold the text.
    std::shared_ptr<const TextFilter> filter;
    // The book's file as it was before the filter was found to be the book's
    // (`KeptIndex::bookState`). The search reads the book on a connection of its own, a moment
    // later: it takes the filter only if the file is still the same once its read has begun,
    // so that a write by another program in between cannot hide a section. None: no filter.
    std::optional<QByteArray> bookState;

    // The book's filter as it is now (none while it is being read), and that state.
    void takeFilterOf(BookDatabase& book);
};

class FindAllSearch : public QObject {
    Q_OBJECT
public:
    explicit FindAllSearch(QString bookPath, QObject* parent = nullptr);
    ~FindAllSearch() override;

    // Starts a search; one that is still running is given up.
    void start(const FindAllRequest& request);
    void cancel();
    bool running() const { return m_running; }

    // A first batch as soon as this many sections are found, later ones larger.
    static constexpr int FirstBatch = 50;

signals:
    // More sections, by rowid, in reading order, and the lines of the first of them (of the
    // first FirstBatch sections of a search).
    void found(const QList<qint64>& rowids, const QStringList& lines);
    void finished();
    // The search could not run (an unclosed "[" in the text, a book that cannot be read).
    void failed(const QString& reason);

private:
    struct Worker;
    void post(quint64 generation, std::function<void()> deliver);

    std::unique_ptr<Worker> m_worker;
    quint64 m_generation = 0; // the search whose results are wanted (the main thread's)
    bool m_running = false;
};
