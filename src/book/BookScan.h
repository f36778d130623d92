#pragma once
// What needs a pass over the whole book: the titles of its writings (for the section list), the
// page index and the text filter. They are read on threads of their own, each over a read-only
// connection of its own, so that the window answers at once whatever the book's size; each
// result comes back by a queued call into the thread that owns this object, which alone reads
// and changes what is kept here.
//
// What a read gives is kept between runs (see KeptIndex.h): a start given a key that matches
// the book reads the kept files instead of the book (and reads the book should they not hold
// together); a read of the book writes them once it is complete.
//
// A read can be started again (the book changed meanwhile): the earlier one is stopped and its
// results are dropped. Destroying the scan stops the reads (a flag, and an interrupt of their
// connections) and waits for them, which takes moments; files of a read stopped so are left
// for a later start to remove.
#include "book/KeptIndex.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class PageIndex;
class TextFilter;

class BookScan : public QObject {
    Q_OBJECT
public:
    explicit BookScan(const QString& path, QObject* parent = nullptr);
    ~BookScan() override;

    // What a start knows of the kept index: the book's state (see KeptIndex::bookState), read
    // after its data version; none when a kept index cannot be trusted for it. With the key
    // that matches that state, the kept files are read instead of the book.
    struct Kept {
        std::optional<QByteArray> state;
        std::optional<KeptIndex::Key> key;
    };
    // Reads the book at `path` again. `version` is the book's data version on the reader's
    // connection now: what is read belongs to it. `firstRowid`..`lastRowid` bound the table,
    // so that the text filter can be read in parts side by side.
    void start(qint64 version, qint64 firstRowid, qint64 lastRowid, const Kept& kept = {});
    // Stops the reads of the last start and waits for them.
    void stop();
    bool started() const { return m_run != nullptr; }
    qint64 version() const { return m_version; }

    // Null until read (or when its read failed).
    std::shared_ptr<const TextFilter> textFilter() const { return m_filter; }
    std::shared_ptr<const PageIndex> pageIndex() const { return m_pages; }
    // The writing titles of the first read that gave them (the section list is filled once).
    bool titlesRead() const { return m_titlesRead; }
    // While held, the titles (or their failure) are kept and told once no longer held: a read
    // started before the window's first paint tells them after it.
    void holdTitles(bool hold);
    const QStringList& titles() const { return m_titles; }
    // Everything of the last start has come back (read or failed).
    bool finished() const { return m_pending == 0; }

    const KeptIndex& keptIndex() const { return m_kept; }
    // The key of the last start's kept index once it is complete (read from the kept files, or
    // written after a read of the book), whether or not the key file names it yet.
    std::optional<KeptIndex::Key> keptKey() const;
    // Writes the key for the book in `state` unless the key file already holds it.
    void keepFor(const QByteArray& state);

signals:
    // The titles of the book's writings (the distinct non-blank roman values), each where its
    // writing first begins along the reading order; once.
    void writingTitlesRead(const QStringList& titles);
    // The titles could not be read: the engine's reason.
    void writingTitlesFailed(const QString& reason);
    // The text filter or the page index of the last start is ready.
    void textFilterRead();
    void pageIndexRead();

private:
    struct Run;
    void startReading(const std::shared_ptr<Run>& run, qint64 firstRowid, qint64 lastRowid);
    void startLoading(const std::shared_ptr<Run>& run);
    void titlesAndPagesDone(const std::shared_ptr<Run>& run, const QStringList& titles,
                            const QString& failure, std::shared_ptr<const PageIndex> pages);
    void filterDone(const std::shared_ptr<Run>& run, std::shared_ptr<const TextFilter> filter);

    const QString m_path;
    const KeptIndex m_kept;
    std::shared_ptr<Run> m_run;
    qint64 m_version = 0;
    int m_pending = 0;
    std::shared_ptr<const TextFilter> m_filter;
    std::shared_ptr<const PageIndex> m_pages;
    QStringList m_titles;
    QString m_titlesFailure;
    bool m_titlesRead = false;
    bool m_titlesHeld = false;
    bool m_titlesTold = false;
    void tellTitles();
};
