#include "book/BookScan.h"

#include "book/JetLike.h"
#include "book/KeptFile.h"
#include "book/PageIndex.h"
#include "book/TextFilter.h"
#include "platform/Sqlite.h"
#include "platform/ThreadPriority.h"

#include <QByteArray>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {
// Below this many sections the text filter is read in one part: a thread costs more than it
// saves.
constexpr qint64 SectionsPerPart = 100000;
constexpr int MostParts = 4;
constexpr qint64 IndexMagic = 0x314e4f4e49525230LL; // "0RRINON1"
constexpr qint64 PagesMagic = 0x3147504e49525230LL; // "0RRINPG1"
constexpr qint64 KeptFormat = 2;
} // namespace

// One start: its threads, the connections they have open (to interrupt them) and its flag.
struct BookScan::Run {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<sqlite3*> open;
    std::vector<std::thread> threads;
    // The parts of the text filter, each written by its own thread; the last thread to end
    // joins them.
    std::vector<std::unique_ptr<TextFilter>> parts;
    std::atomic<int> partsLeft{0};
    std::atomic<bool> partFailed{false};

    // What the start knows of the kept index, and what this read keeps: its generation, and
    // the results of the pass, gathered for the kept files by whichever thread ends last.
    Kept kept;
    quint64 generation = 0;
    std::atomic<int> piecesLeft{2};
    QStringList titles;
    std::shared_ptr<const PageIndex> pages;
    std::shared_ptr<const TextFilter> filter;
    KeptIndex::Key rows; // the table's rows as the titles' pass saw them
    // The complete kept index (under the mutex), and the state its key file was written for.
    std::optional<KeptIndex::Key> complete;
    std::optional<QByteArray> keyState;

    // A read-only connection of this run's thread, with the engine's functions; null once the
    // run is stopped.
    std::unique_ptr<SqliteDatabase> connect(const QString& path) {
        auto db = std::make_unique<SqliteDatabase>(path, SqliteDatabase::Mode::ReadOnly);
        registerJetFunctions(db->handle());
        // One pass in order: the pages read are not read again.
        db->exec(QStringLiteral("PRAGMA cache_size = -256"));
        const std::lock_guard<std::mutex> lock(mutex);
        if (cancelled)
            return nullptr;
        open.push_back(db->handle());
        return db;
    }
    void disconnect(std::unique_ptr<SqliteDatabase>& db) {
        if (!db)
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            open.erase(std::remove(open.begin(), open.end(), db->handle()), open.end());
        }
        db.reset();
    }
    void stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            cancelled = true;
            for (sqlite3* db : open)
                sqlite3_interrupt(db);
        }
        for (std::thread& thread : threads)
            if (thread.joinable())
                thread.join();
    }
};

namespace {
// The titles of the writings and the page of every section, in one pass in reading order. A
// title page or other section outside every writing has a Null or blank roman; each title is
// kept where it first appears (as GROUP BY roman ORDER BY MIN(rowid) would, without sorting the
// whole book); the sections of a writing follow one another, so a title is looked up only where
// it changes.
QStringList readTitlesAndPages(SqliteDatabase& db, PageIndex& pages, KeptIndex::Key& rows,
                               const std::atomic<bool>& cancelled) {
    SqliteStatement select(db, QStringLiteral("SELECT rowid, page, TRIM(roman) <> '', roman "
                                              "FROM tblMain ORDER BY rowid"));
    sqlite3_stmt* stmt = select.handle();
    QStringList titles;
    QSet<QByteArray> seen;
    QByteArray last;
    while (select.step() && !cancelled.load(std::memory_order_relaxed)) {
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        if (rows.count++ == 0)
            rows.firstRowid = rowid;
        rows.lastRowid = rowid;
        const int pageType = sqlite3_column_type(stmt, 1);
        pages.add(rowid, pageType == SQLITE_NULL, pageType == SQLITE_INTEGER,
                  sqlite3_column_int64(stmt, 1));
        if (sqlite3_column_type(stmt, 2) == SQLITE_NULL || sqlite3_column_int(stmt, 2) == 0)
            continue;
        // A value is its type and its bytes: text and a blob of the same bytes differ.
        const char type = char(sqlite3_column_type(stmt, 3));
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 3));
        const int size = sqlite3_column_bytes(stmt, 3);
        if (last.size() == size + 1 && last[0] == type &&
            std::equal(bytes, bytes + size, last.constData() + 1))
            continue;
        last = QByteArray(1, type) + QByteArray(bytes, size);
        if (seen.contains(last))
            continue;
        seen.insert(last);
        titles << select.column(3).toString();
    }
    pages.finish();
    return titles;
}

void saveTitles(KeptWriter& out, const QStringList& titles) {
    out.put(titles.size());
    for (const QString& title : titles)
        out.putBytes(title.toStdString());
}

void startKeptFile(KeptWriter& out, qint64 magic, quint64 generation) {
    out.put(magic);
    out.put(KeptFormat);
    out.put(qint64(generation));
}

bool keptFileBegins(KeptReader& in, qint64 magic, quint64 generation) {
    return in.get() == magic && in.get() == KeptFormat && quint64(in.get()) == generation &&
           in.ok();
}

bool loadTitles(KeptReader& in, QStringList& titles) {
    const qint64 count = in.getCount(8);
    std::string bytes;
    for (qint64 i = 0; i < count; ++i) {
        if (!in.getBytes(bytes))
            return false;
        titles << QString::fromStdString(bytes);
    }
    return in.ok();
}
} // namespace

BookScan::BookScan(const QString& path, QObject* parent)
    : QObject(parent), m_path(path), m_kept(path) {}

BookScan::~BookScan() {
    stop();
}

void BookScan::stop() {
    if (m_run)
        m_run->stop();
}

void BookScan::start(qint64 version, qint64 firstRowid, qint64 lastRowid, const Kept& kept) {
    stop();
    m_run.reset();
    m_version = version;
    m_filter.reset();
    m_pages.reset();
    auto run = std::make_shared<Run>();
    m_run = run;
    run->kept = kept;
    m_pending = 2;
    if (kept.key)
        startLoading(run);
    else
        startReading(run, firstRowid, lastRowid);
}

std::optional<KeptIndex::Key> BookScan::keptKey() const {
    if (!m_run)
        return std::nullopt;
    const std::lock_guard<std::mutex> lock(m_run->mutex);
    return m_run->complete;
}

void BookScan::keepFor(const QByteArray& state) {
    const std::optional<KeptIndex::Key> key = keptKey();
    if (!key)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_run->mutex);
        if (m_run->keyState == state)
            return;
    }
    if (m_kept.write(state, *key)) {
        const std::lock_guard<std::mutex> lock(m_run->mutex);
        m_run->keyState = state;
    }
}

// The kept files instead of the book, on a thread of their own; should they not hold together,
// the key goes and the book is read.
void BookScan::startLoading(const std::shared_ptr<Run>& run) {
    const KeptIndex::Key key = *run->kept.key;
    const KeptIndex kept = m_kept;
    run->threads.emplace_back([this, run, key, kept] {
        runAtLowestPriority();
        // Off the event loop, after the read: what an earlier run left unfinished or outdated.
        const auto removeOutdated = [&] { kept.removeOutdated({key.generation}); };
        // The page index and the titles first, a small file: a page jump soon after the start
        // needs them; then the filter's bits.
        KeptReader pagesIn(kept.pagesPath(key.generation));
        QStringList titles;
        std::shared_ptr<const PageIndex> pages;
        if (keptFileBegins(pagesIn, PagesMagic, key.generation))
            pages = PageIndex::load(pagesIn);
        if (!pages || !loadTitles(pagesIn, titles) || !pagesIn.finish())
            pages.reset();
        if (pages && !run->cancelled)
            QMetaObject::invokeMethod(
                this,
                [this, run, titles, pages] {
                    if (run == m_run)
                        titlesAndPagesDone(run, titles, QString(), pages);
                },
                Qt::QueuedConnection);
        KeptReader in(kept.indexPath(key.generation));
        std::shared_ptr<const TextFilter> filter;
        if (pages && keptFileBegins(in, IndexMagic, key.generation))
            filter =
                TextFilter::load(in, [&](int part) { return kept.textPath(key.generation, part); });
        const bool whole = pages && filter && in.finish();
        if (whole) {
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->complete = key;
            run->keyState = run->kept.state;
        } else {
            kept.forget();
        }
        if (!run->cancelled)
            QMetaObject::invokeMethod(
                this,
                [this, run, whole, filter, key] {
                    if (run != m_run)
                        return;
                    if (!whole) {
                        start(m_version, key.firstRowid, key.lastRowid,
                              {run->kept.state, std::nullopt});
                        return;
                    }
                    filterDone(run, filter);
                },
                Qt::QueuedConnection);
        if (whole)
            removeOutdated();
    });
}

void BookScan::startReading(const std::shared_ptr<Run>& run, qint64 firstRowid, qint64 lastRowid) {
    const QString path = m_path;
    const KeptIndex kept = m_kept;
    run->generation = KeptIndex::newGeneration();
    // Whichever of the titles' pass and the filter's parts ends last keeps what they read.
    const auto pieceDone = [run, path, kept] {
        if (run->piecesLeft.fetch_sub(1, std::memory_order_acq_rel) != 1 || run->cancelled ||
            !run->pages || !run->filter || !run->kept.state)
            return;
        KeptWriter pages(kept.pagesPath(run->generation), &run->cancelled);
        startKeptFile(pages, PagesMagic, run->generation);
        run->pages->save(pages);
        saveTitles(pages, run->titles);
        KeptWriter filter(kept.indexPath(run->generation), &run->cancelled);
        startKeptFile(filter, IndexMagic, run->generation);
        run->filter->save(filter);
        if (!pages.finish() || !filter.finish())
            return;
        KeptIndex::Key key = run->rows;
        key.generation = run->generation;
        {
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->complete = key;
        }
        // The book as it was when the read began: no other write came between.
        if (KeptIndex::bookState(path) == run->kept.state && kept.write(*run->kept.state, key)) {
            const std::lock_guard<std::mutex> lock(run->mutex);
            run->keyState = run->kept.state;
        }
    };
    run->threads.emplace_back(
        [kept, generation = run->generation] { kept.removeOutdated({generation}); });

    // The titles and the pages.
    run->threads.emplace_back([this, run, path, pieceDone] {
        runAtLowestPriority(); // a reader's find and the window go first
        QStringList titles;
        QString failure;
        auto pages = std::make_shared<PageIndex>();
        KeptIndex::Key rows;
        std::unique_ptr<SqliteDatabase> db;
        try {
            db = run->connect(path);
            if (db)
                titles = readTitlesAndPages(*db, *pages, rows, run->cancelled);
        } catch (const SqliteError& e) {
            failure = e.description();
        }
        run->disconnect(db);
        if (run->cancelled)
            return;
        if (failure.isEmpty()) {
            run->titles = titles;
            run->pages = pages;
            run->rows = rows;
        }
        QMetaObject::invokeMethod(
            this,
            [this, run, titles, failure, pages] {
                titlesAndPagesDone(run, titles, failure, failure.isEmpty() ? pages : nullptr);
            },
            Qt::QueuedConnection);
        pieceDone();
    });

    // The text filter, in parts side by side on a large book.
    const qint64 span = std::max<qint64>(0, lastRowid - firstRowid + 1);
    const int cores = std::max(1, QThread::idealThreadCount() - 1);
    const int parts =
        int(std::clamp<qint64>(span / SectionsPerPart, 1, std::min(MostParts, cores)));
    run->parts.resize(size_t(parts));
    run->partsLeft = parts;
    for (int k = 0; k < parts; ++k) {
        // The first part from the smallest rowid there can be, the last to the largest: rows
        // added meanwhile outside the bounds are read too.
        const qint64 first =
            k == 0 ? std::numeric_limits<qint64>::min() : firstRowid + span * k / parts;
        const qint64 last = k == parts - 1 ? std::numeric_limits<qint64>::max()
                                           : firstRowid + span * (k + 1) / parts - 1;
        const QString textPath = kept.textPath(run->generation, k);
        run->threads.emplace_back([this, run, path, textPath, k, first, last, pieceDone] {
            runAtLowestPriority();
            std::unique_ptr<SqliteDatabase> db;
            try {
                db = run->connect(path);
                if (db)
                    run->parts[size_t(k)] =
                        std::make_unique<TextFilter>(*db, first, last, &run->cancelled, textPath);
            } catch (const SqliteError&) {
                run->partFailed = true;
            }
            run->disconnect(db);
            if (run->partsLeft.fetch_sub(1, std::memory_order_acq_rel) != 1)
                return;
            // The last part to end: every part's result is seen here.
            std::shared_ptr<TextFilter> whole;
            if (!run->cancelled && !run->partFailed) {
                whole = std::move(run->parts[0]);
                for (size_t p = 1; p < run->parts.size(); ++p) {
                    whole->append(std::move(*run->parts[p]));
                    run->parts[p].reset();
                }
            }
            if (run->cancelled)
                return;
            run->filter = whole;
            QMetaObject::invokeMethod(
                this, [this, run, whole] { filterDone(run, whole); }, Qt::QueuedConnection);
            pieceDone();
        });
    }
}

void BookScan::titlesAndPagesDone(const std::shared_ptr<Run>& run, const QStringList& titles,
                                  const QString& failure, std::shared_ptr<const PageIndex> pages) {
    if (run != m_run)
        return; // a read that was started again
    --m_pending;
    m_pages = std::move(pages);
    if (!m_titlesRead) {
        m_titlesRead = true;
        if (failure.isEmpty())
            m_titles = titles;
        else
            m_titlesFailure = failure;
        tellTitles();
    }
    if (m_pages)
        emit pageIndexRead();
}

void BookScan::holdTitles(bool hold) {
    m_titlesHeld = hold;
    tellTitles();
}

void BookScan::tellTitles() {
    // Told once: the list stays empty after a failure.
    if (!m_titlesRead || m_titlesHeld || m_titlesTold)
        return;
    m_titlesTold = true;
    if (m_titlesFailure.isEmpty())
        emit writingTitlesRead(m_titles);
    else
        emit writingTitlesFailed(m_titlesFailure);
}

void BookScan::filterDone(const std::shared_ptr<Run>& run,
                          std::shared_ptr<const TextFilter> filter) {
    if (run != m_run)
        return;
    --m_pending;
    m_filter = std::move(filter);
    if (m_filter)
        emit textFilterRead();
}
