#include "search/FindAllSearch.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/JetLike.h"
#include "book/JetSql.h"
#include "book/KeptIndex.h"
#include "book/SearchFolding.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"
#include "reading/SearchText.h"
#include "search/FindAllResults.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <atomic>
#include <limits>
#include <sqlite3.h>

// The thread and what it shares with the main thread, under the mutex.
struct FindAllSearch::Worker {
    QString bookPath;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<std::pair<quint64, FindAllRequest>> pending;
    bool stopping = false;
    // The newest search asked for: a statement of an older one stops at its next step.
    std::atomic<quint64> wanted{0};
    std::thread thread;

    // Only the thread's own.
    std::unique_ptr<SqliteDatabase> db;
    JetMatchOptions options;
};

namespace {
// SQLite asks this every few thousand steps of a statement: a newer search stops it.
int progress(void* context) {
    const auto* run = static_cast<std::pair<const std::atomic<quint64>*, quint64>*>(context);
    return run->first->load() != run->second ? 1 : 0;
}

// The first stretch of the book searched, in blocks of the text filter (about a kilobyte of
// text each); each next one twice as long, up to the last.
constexpr int FirstStretch = 256;
constexpr int LastStretch = 4096;

using RowidRanges = std::vector<std::pair<qint64, qint64>>;

// The rowid ranges that may hold a section the find matches, in reading order, a stretch of the
// book at a time: what the text filter lets through, or the whole book. The first stretches are
// short, so that the first lines wait for no look at the rest of the filter, and a newer search
// waits for none either. Ranges even where most of a stretch may hold the text: with the one
// statement for them all, they cost no more than a pass over it.
class SearchedRanges {
public:
    SearchedRanges(const JetCondition& find, const TextFilter* filter) {
        if (!filter || find.params.size() != 1)
            return;
        try {
            // The filter holds the text without accents and apostrophe styles.
            m_literals = JetLikePattern(foldForSearch(find.params[0].toString())).literalRuns();
        } catch (const BookError&) {
            return; // the engine reports the pattern
        }
        if (std::any_of(m_literals.cbegin(), m_literals.cend(),
                        [](const std::string& run) { return run.size() >= 3; }))
            m_filter = filter;
    }

    // The next ranges to search (perhaps none in a stretch); nothing once the whole book has
    // been given.
    std::optional<RowidRanges> next() {
        if (m_done)
            return std::nullopt;
        if (!m_filter) {
            m_done = true;
            return RowidRanges{{Least, Most}};
        }
        const TextFilter::Stretch stretch = m_filter->stretch(m_literals, m_after, true, m_stretch);
        m_after = stretch.end;
        m_stretch = std::min(2 * m_stretch, LastStretch);
        m_done = !stretch.end || *stretch.end == Most;
        return stretch.candidates;
    }

    // While the first lines are wanted, the parts of a range whose blocks hold the text in the
    // filter's kept text: the engine then reads few sections before them.
    RowidRanges holdingText(const std::pair<qint64, qint64>& range) const {
        return m_filter ? m_filter->holdingText(m_literals, range) : RowidRanges{range};
    }

private:
    static constexpr qint64 Least = std::numeric_limits<qint64>::min();
    static constexpr qint64 Most = std::numeric_limits<qint64>::max();
    const TextFilter* m_filter = nullptr; // none: the whole book in one pass
    std::vector<std::string> m_literals;
    std::optional<qint64> m_after; // the last rowid given: none at first
    int m_stretch = FirstStretch;
    bool m_done = false;
};

QString describe(const std::exception& e) {
    if (const auto* book = dynamic_cast<const BookError*>(&e))
        return book->description();
    return QString::fromStdString(e.what());
}
} // namespace

// The book's file first, then the filter, which looks for other programs' writes: a write
// between the two shows in that look, one after them in the search's look at the file.
void FindAllRequest::takeFilterOf(BookDatabase& book) {
    bookState = KeptIndex::bookState(book.path());
    filter = bookState ? book.textFilter() : nullptr;
}

FindAllSearch::FindAllSearch(QString bookPath, QObject* parent)
    : QObject(parent), m_worker(std::make_unique<Worker>()) {
    Worker& w = *m_worker;
    w.bookPath = std::move(bookPath);
    w.thread = std::thread([this, &w] {
        for (;;) {
            std::pair<quint64, FindAllRequest> job;
            {
                std::unique_lock<std::mutex> lock(w.mutex);
                w.wake.wait(lock, [&w] { return w.stopping || w.pending; });
                if (w.stopping)
                    return;
                job = std::move(*w.pending);
                w.pending.reset();
            }
            const quint64 generation = job.first;
            const FindAllRequest& request = job.second;
            std::pair<const std::atomic<quint64>*, quint64> run{&w.wanted, generation};
            try {
                if (!w.db) {
                    w.db = std::make_unique<SqliteDatabase>(w.bookPath,
                                                            SqliteDatabase::Mode::ReadOnly);
                    registerJetFunctions(w.db->handle(), &w.options);
                    // A search reads each section once, and few of them for its first lines: a
                    // larger cache gained nothing, and would stay in the program's memory.
                    w.db->exec(QStringLiteral("PRAGMA cache_size = -512"));
                }
                w.options.ignoreAccents = request.ignoreAccents;
                const JetCondition source = parseJetSource(request.recordSource);
                const JetCondition find = parseJetCriteria(findCriteria(request.text));
                QString sql =
                    QStringLiteral("SELECT rowid FROM tblMain WHERE rowid BETWEEN ? AND ? AND ");
                if (!source.sql.isEmpty())
                    sql += QLatin1Char('(') + source.sql + QStringLiteral(") AND ");
                sql += QLatin1Char('(') + find.sql + QStringLiteral(") ORDER BY rowid");
                sqlite3_progress_handler(w.db->handle(), 4000, progress, &run);
                QList<qint64> batch;
                int handed = 0; // sections handed to the main thread
                int batchLimit = FirstBatch;
                QElapsedTimer sincePost;
                sincePost.start();
                {
                    // One read lock for all the ranges; the statements end first.
                    w.db->exec(QStringLiteral("BEGIN"));
                    const auto end = qScopeGuard([&w] {
                        try {
                            w.db->exec(QStringLiteral("COMMIT"));
                        } catch (const SqliteError&) {
                            // Nothing was written: the read ends all the same.
                        }
                    });
                    // The read lock taken, the book cannot change until the search ends: the
                    // filter is the book's if the file is as it was when the filter was.
                    w.db->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
                    const bool filterHolds = request.filter && request.bookState &&
                                             KeptIndex::bookState(w.bookPath) == request.bookState;
                    SearchedRanges searched(find, filterHolds ? request.filter.get() : nullptr);
                    SqliteStatement select(*w.db, sql);
                    int p = 3;
                    for (const QVariant& v : source.params)
                        select.bind(p++, v);
                    for (const QVariant& v : find.params)
                        select.bind(p++, v);
                    // The first lines are made here, where the book is at hand, so that the
                    // window need not read those sections again.
                    std::optional<SqliteStatement> readLine;
                    const auto hand = [&] {
                        QStringList lines;
                        for (int i = 0; i < batch.size() && handed + i < FirstBatch; ++i) {
                            if (!readLine)
                                readLine.emplace(*w.db, QStringLiteral("SELECT page, body FROM "
                                                                       "tblMain WHERE rowid = ?"));
                            readLine->reset();
                            readLine->bind(1, QVariant(batch[i]));
                            lines << (readLine->step()
                                          ? findAllLine(readLine->column(0),
                                                        readLine->column(1).toString(),
                                                        request.text, request.ignoreAccents)
                                          : QString());
                        }
                        post(generation, [this, batch, lines] { emit found(batch, lines); });
                        handed += int(batch.size());
                        batch.clear();
                    };
                    while (const std::optional<RowidRanges> ranges = searched.next()) {
                        if (w.wanted.load() != generation)
                            throw SqliteError(QStringLiteral("interrupted"));
                        for (const auto& range : *ranges) {
                            const bool soon = handed + batch.size() < FirstBatch;
                            for (const auto& [first, last] :
                                 soon ? searched.holdingText(range) : RowidRanges{range}) {
                                select.reset();
                                select.bind(1, QVariant(first));
                                select.bind(2, QVariant(last));
                                while (select.step()) {
                                    batch.append(select.columnInt64(0));
                                    // At once when the first lines are there; then about once
                                    // a frame.
                                    if (batch.size() >= batchLimit || sincePost.elapsed() >= 16) {
                                        hand();
                                        batchLimit = 1 << 16;
                                        sincePost.restart();
                                    }
                                }
                            }
                            if (w.wanted.load() != generation)
                                throw SqliteError(QStringLiteral("interrupted"));
                        }
                    }
                    if (!batch.isEmpty())
                        hand();
                }
                sqlite3_progress_handler(w.db->handle(), 0, nullptr, nullptr);
                post(generation, [this] {
                    m_running = false;
                    emit finished();
                });
            } catch (const std::exception& e) {
                if (w.db)
                    sqlite3_progress_handler(w.db->handle(), 0, nullptr, nullptr);
                // A search given up for a newer one says nothing.
                const QString reason = describe(e);
                post(generation, [this, reason] {
                    m_running = false;
                    emit failed(reason);
                });
            }
        }
    });
}

FindAllSearch::~FindAllSearch() {
    Worker& w = *m_worker;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.stopping = true;
        w.wanted = ~quint64(0); // a statement running stops
    }
    w.wake.notify_one();
    w.thread.join();
}

void FindAllSearch::post(quint64 generation, std::function<void()> deliver) {
    // Delivered in the main thread, and only while that search is still the one wanted.
    QMetaObject::invokeMethod(
        this,
        [this, generation, deliver = std::move(deliver)] {
            if (generation == m_generation)
                deliver();
        },
        Qt::QueuedConnection);
}

void FindAllSearch::start(const FindAllRequest& request) {
    Worker& w = *m_worker;
    const quint64 generation = ++m_generation;
    m_running = true;
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.pending.emplace(generation, request);
        w.wanted = generation;
    }
    w.wake.notify_one();
}

void FindAllSearch::cancel() {
    Worker& w = *m_worker;
    const quint64 generation = ++m_generation;
    m_running = false;
    std::lock_guard<std::mutex> lock(w.mutex);
    w.pending.reset();
    w.wanted = generation;
}
