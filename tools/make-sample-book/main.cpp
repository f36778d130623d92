// make-sample-book: writes a book file (tblMain) from the King James text that the `bible`
// program of Debian's bible-kjv package prints. The text is in the public domain.
//
//   make-sample-book OUTPUT.mdb                the sample: Romans to James, pages 1 to 269
//   make-sample-book --whole-bible OUTPUT.mdb  all 66 books, one section per verse (benchmarks)
//
// It never overwrites a file: a book holds the reader's notes.
#include "book/BookDatabase.h"
#include "platform/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace {

// The 66 books in the order the bible program prints them.
const char* const BibleBooks[] = {"Genesis",
                                  "Exodus",
                                  "Leviticus",
                                  "Numbers",
                                  "Deuteronomy",
                                  "Joshua",
                                  "Judges",
                                  "Ruth",
                                  "1 Samuel",
                                  "2 Samuel",
                                  "1 Kings",
                                  "2 Kings",
                                  "1 Chronicles",
                                  "2 Chronicles",
                                  "Ezra",
                                  "Nehemiah",
                                  "Esther",
                                  "Job",
                                  "Psalms",
                                  "Proverbs",
                                  "Ecclesiastes",
                                  "Song of Solomon",
                                  "Isaiah",
                                  "Jeremiah",
                                  "Lamentations",
                                  "Ezekiel",
                                  "Daniel",
                                  "Hosea",
                                  "Joel",
                                  "Amos",
                                  "Obadiah",
                                  "Jonah",
                                  "Micah",
                                  "Nahum",
                                  "Habakkuk",
                                  "Zephaniah",
                                  "Haggai",
                                  "Zechariah",
                                  "Malachi",
                                  "Matthew",
                                  "Mark",
                                  "Luke",
                                  "John",
                                  "Acts",
                                  "Romans",
                                  "1 Corinthians",
                                  "2 Corinthians",
                                  "Galatians",
                                  "Ephesians",
                                  "Philippians",
                                  "Colossians",
                                  "1 Thessalonians",
                                  "2 Thessalonians",
                                  "1 Timothy",
                                  "2 Timothy",
                                  "Titus",
                                  "Philemon",
                                  "Hebrews",
                                  "James",
                                  "1 Peter",
                                  "2 Peter",
                                  "1 John",
                                  "2 John",
                                  "3 John",
                                  "Jude",
                                  "Revelation"};
constexpr int BibleBookCount = int(sizeof BibleBooks / sizeof BibleBooks[0]);
constexpr int FirstSampleBook = 44; // Romans, 0-based
constexpr int SampleBookCount = 15; // Romans to James

constexpr int SamplePages = 269;
constexpr int WholeBiblePageLength = 1000; // characters of text per printed page

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Verse {
    int book; // 0-based in the order printed
    int chapter;
    int verse;
    QString text;
};

struct Section {
    QString body;
    QString roman; // null for the title page
};

// Runs `bible -f RANGE` (one verse a line, each after its reference "Rom1:1 ") and parses it.
std::vector<Verse> readVerses(const QString& range) {
    QProcess bible;
    bible.setProgram(QStringLiteral("bible"));
    bible.setArguments({QStringLiteral("-f"), range});
    bible.start(QIODevice::ReadOnly);
    if (!bible.waitForStarted())
        throw Failure("cannot run the bible program (Debian package bible-kjv): " +
                      bible.errorString().toStdString());
    bible.waitForFinished(-1);
    if (bible.exitStatus() != QProcess::NormalExit || bible.exitCode() != 0)
        throw Failure("the bible program failed: " +
                      QString::fromLocal8Bit(bible.readAllStandardError()).trimmed().toStdString());

    static const QRegularExpression line(QStringLiteral("^(\\d?[A-Za-z]+)(\\d+):(\\d+) +(.*)$"));
    std::vector<Verse> verses;
    QString lastBook;
    int book = -1;
    const QStringList lines = QString::fromLatin1(bible.readAllStandardOutput()).split('\n');
    for (const QString& text : lines) {
        if (text.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            throw Failure("unexpected line from the bible program: " + text.toStdString());
        if (m.captured(1) != lastBook) {
            lastBook = m.captured(1);
            ++book;
        }
        verses.push_back(
            {book, m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).simplified()});
    }
    return verses;
}

// A few passages are kept whole as one long section, so that some printed pages begin no
// section (the reader's program must cope with such pages).
struct LongPassage {
    int book, chapter, firstVerse, lastVerse;
};
const LongPassage LongPassages[] = {
    {FirstSampleBook + 1, 13, 1, 13},  // 1 Corinthians 13
    {FirstSampleBook + 1, 15, 35, 58}, // 1 Corinthians 15:35-58
    {FirstSampleBook + 13, 11, 1, 40}, // Hebrews 11
};

const LongPassage* longPassageAt(const Verse& v) {
    for (const LongPassage& p : LongPassages)
        if (p.book == v.book && p.chapter == v.chapter && p.firstVerse == v.verse)
            return &p;
    return nullptr;
}

bool endsSentence(const QString& text) {
    static const QRegularExpression end(QStringLiteral("[.?!][)'\"]?$"));
    return end.match(text).hasMatch();
}

// Paragraphs of a few verses within one chapter: at least three verses and ending at the end of
// a sentence, at most six; the long passages above stay whole.
std::vector<Section> paragraphs(const std::vector<Verse>& verses, const QString* titles) {
    std::vector<Section> sections;
    QStringList current;
    int currentBook = -1;
    auto flush = [&] {
        if (!current.isEmpty())
            sections.push_back({current.join(' '), titles[currentBook]});
        current.clear();
    };
    for (size_t i = 0; i < verses.size(); ++i) {
        const Verse& v = verses[i];
        if (const LongPassage* p = longPassageAt(v)) {
            flush();
            currentBook = v.book;
            while (i < verses.size() && verses[i].book == p->book &&
                   verses[i].chapter == p->chapter && verses[i].verse <= p->lastVerse)
                current << verses[i++].text;
            --i;
            flush();
            continue;
        }
        currentBook = v.book;
        current << v.text;
        const bool chapterEnds = i + 1 == verses.size() || verses[i + 1].book != v.book ||
                                 verses[i + 1].chapter != v.chapter || longPassageAt(verses[i + 1]);
        if (chapterEnds || current.size() >= 6 || (current.size() >= 3 && endsSentence(v.text)))
            flush();
    }
    flush();
    return sections;
}

std::vector<Section> verseSections(const std::vector<Verse>& verses, const QString* titles) {
    std::vector<Section> sections;
    sections.reserve(verses.size());
    for (const Verse& v : verses)
        sections.push_back({v.text, titles[v.book]});
    return sections;
}

// The page on which each section begins, from the length of the text before it. Either the
// pages run from 1 to lastPage exactly, or (lastPage 0) a page holds pageLength characters.
std::vector<int> pagesByLength(const std::vector<Section>& sections, int lastPage, int pageLength) {
    std::vector<qint64> starts;
    qint64 offset = 0;
    for (const Section& s : sections) {
        starts.push_back(offset);
        offset += s.body.size() + 2; // the empty line after each section
    }
    std::vector<int> pages;
    for (qint64 start : starts)
        pages.push_back(lastPage > 0
                            ? int(1 + start * (lastPage - 1) / qMax<qint64>(1, starts.back()))
                            : int(1 + start / pageLength));
    return pages;
}

void writeBook(const QString& path, const std::vector<Section>& sections,
               const std::vector<int>& pages) {
    SqliteDatabase db(path, SqliteDatabase::Mode::Create);
    db.exec(BookTableSql);
    db.exec("BEGIN");
    SqliteStatement insert(db, InsertSectionSql);
    // IDs are not row positions: they start high, leave gaps, and each writing starts at the
    // next hundred.
    qint64 id = 10001;
    QString lastRoman;
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        if (i > 0) {
            id += 3;
            if (s.roman != lastRoman)
                id = (id / 100 + 1) * 100 + 1;
        }
        lastRoman = s.roman;
        insert.reset();
        insert.bind(1, QVariant(id));
        insert.bind(2, s.body);
        insert.bind(3, QString(""));
        insert.bind(4, QVariant(pages[i]));
        insert.bind(5, s.roman.isNull() ? QVariant() : QVariant(s.roman));
        insert.step();
    }
    db.exec("COMMIT");
}

void makeBook(const QString& output, bool wholeBible) {
    std::vector<Section> sections;
    std::vector<int> pages;
    // The books' names are the writings' titles (roman), which the program lists as they are.
    QString titles[BibleBookCount];
    for (int b = 0; b < BibleBookCount; ++b)
        titles[b] = QString::fromLatin1(BibleBooks[b]);
    if (wholeBible) {
        const std::vector<Verse> verses = readVerses(QStringLiteral("Gen1:1-Rev22:21"));
        if (verses.empty() || verses.back().book + 1 != BibleBookCount)
            throw Failure("the bible program did not print the 66 books");
        sections.push_back({QStringLiteral("The Holy Bible, King James Version. The whole text, "
                                           "one section for each verse."),
                            QString()});
        for (Section& s : verseSections(verses, titles))
            sections.push_back(std::move(s));
        pages = pagesByLength(sections, 0, WholeBiblePageLength);
    } else {
        const std::vector<Verse> verses = readVerses(QStringLiteral("Rom1:1-Jas5:20"));
        if (verses.empty() || verses.back().book + 1 != SampleBookCount)
            throw Failure("the bible program did not print the fifteen books Romans to James");
        std::vector<Verse> shifted = verses;
        for (Verse& v : shifted)
            v.book += FirstSampleBook;
        sections.push_back({QStringLiteral("The Epistles, Romans to James, in the King James "
                                           "Version. A sample book: each section is a paragraph "
                                           "of a few verses."),
                            QString()});
        for (Section& s : paragraphs(shifted, titles))
            sections.push_back(std::move(s));
        pages = pagesByLength(sections, SamplePages, 0);
    }

    const QFileInfo target(output);
    if (!QDir().mkpath(target.absolutePath()))
        throw Failure("cannot create the folder " + target.absolutePath().toStdString());
    // Build beside the target and move it into place at the end; the move never replaces a
    // file, so a book that appeared meanwhile is safe too.
    QTemporaryFile part(target.absolutePath() + "/.make-sample-book-XXXXXX");
    if (!part.open())
        throw Failure("cannot write in " + target.absolutePath().toStdString() + ": " +
                      part.errorString().toStdString());
    part.close();
    // A temporary file is private; the book gets the permissions of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(part.fileName()).constData(), 0666 & ~mask);
    writeBook(part.fileName(), sections, pages);
    if (!QFile::rename(part.fileName(), target.absoluteFilePath()))
        throw Failure(output.toStdString() + " already exists or cannot be written; left as it is");
    part.setAutoRemove(false);
    std::printf("%s: %zu sections, pages %d to %d\n", qPrintable(output), sections.size(),
                pages.front(), pages.back());
}

int usage() {
    std::fprintf(stderr, "usage: make-sample-book [--whole-bible] OUTPUT.mdb\n"
                         "Writes a book file from the King James text of the bible program.\n"
                         "An existing file is never overwritten.\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool wholeBible = false;
    if (!args.isEmpty() && args.first() == QLatin1String("--whole-bible")) {
        wholeBible = true;
        args.removeFirst();
    }
    if (args.size() != 1 || args.first().isEmpty() || args.first().startsWith('-'))
        return usage();
    const QString output = args.first();
    const QFileInfo info(output);
    if (info.exists() || info.isSymLink()) {
        std::fprintf(stderr,
                     "make-sample-book: %s already exists; it is left as it is (a book holds the "
                     "reader's notes). Remove it yourself or choose another name.\n",
                     qPrintable(output));
        return 1;
    }
    try {
        makeBook(output, wholeBible);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sample-book: %s\n", e.what());
        return 1;
    }
    return 0;
}
