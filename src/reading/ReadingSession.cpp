/*
 * Drives the reading of a book: finds, page jumps, queries and the headers index all work on one
 * record set. A move makes the record set announce its new position, upon which the page is
 * redrawn and the note box follows; the methods here therefore move first and then read
 * m_pageText, without drawing the page themselves. Before a section is left, its edited note is
 * written. A query that comes up empty falls back to the whole book in the middle of such a move,
 * so callers look at the record source again afterwards. finish() must run before the session is
 * destroyed, since the destructor writes no notes.
 */
#include "reading/ReadingSession.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/BookScan.h"
#include "platform/ProgramName.h"
#include "platform/Ui.h"
#include "reading/PageText.h"
#include "reading/SearchText.h"
#include "settings/Preferences.h"

#include <QDir>

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
const QString WholeBook = QStringLiteral("tblMain");

QString errorText(const std::exception& e) {
    return QString::fromStdString(e.what());
}
} // namespace

ReadingSession::ReadingSession(Ui& ui, const Preferences& preferences, QObject* parent)
    : QObject(parent), m_ui(ui), m_preferences(preferences), m_book(nullptr, this),
      m_notes(m_book, ui, this), m_queryTerms(QueryTermCount) {
    // The page is drawn first, then the note box follows the record.
    connect(&m_book, &Recordset::repositioned, this, [this] {
        // find() and goToFound() search m_pageText straight after a move, so this has to run
        // within the move and not later from the event loop.
        reposition();
        m_notes.followCurrentRecord();
    });
    connect(&m_book, &Recordset::aboutToLeave, this, [this] { m_notes.writeEdited(); });
    connect(&m_notes, &NoteBinding::textReplaced, this, &ReadingSession::noteChanged);
    connect(&m_notes, &NoteBinding::editableChanged, this, &ReadingSession::noteEditableChanged);
}

ReadingSession::~ReadingSession() {
    // The record set must stop reading the book before the book closes.
    m_book.setDatabase(nullptr);
}

void ReadingSession::setBook(std::unique_ptr<BookDatabase> book) {
    // The record set is pointed at the new book before the assignment below destroys the old one;
    // the other way round it would hold a pointer to a closed book for a moment. A null book is
    // accepted and leaves the session without one.
    m_book.setDatabase(book.get());
    m_database = std::move(book);
    if (m_database) {
        connect(&m_database->scan(), &BookScan::writingTitlesRead, this,
                &ReadingSession::writingTitlesReady);
        connect(&m_database->scan(), &BookScan::writingTitlesFailed, this,
                &ReadingSession::writingTitlesFailed);
    }
    // The new book has not been given the accent setting yet. No sections are opened here: that is
    // left to openWholeBook().
    followPreferences();
}

void ReadingSession::readWholeBookInBackground() {
    if (m_database)
        m_database->readInBackground();
}

void ReadingSession::followPreferences() {
    if (m_database)
        m_database->setIgnoreAccents(m_preferences.ignoreAccents);
}

void ReadingSession::openWholeBook() {
    try {
        m_book.setRecordSource(WholeBook);
        m_book.refresh();
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::None);
    }
    tellIfNotesCannotBeSaved();
}

void ReadingSession::tellIfNotesCannotBeSaved() {
    QString reason;
    // The flag is set only once the message is due, so a book that takes writes now is asked again
    // at the next opening, while the reader is told at most once per session.
    if (m_readOnlyTold || !m_database || m_database->takesWrites(&reason))
        return;
    m_readOnlyTold = true;
    m_ui.message(tr("Your notes cannot be saved for now: %1\r\n\r\nA note you write "
                    "is kept, and saved as soon as the book can be written.")
                     .arg(reason),
                 MsgIcon::Exclamation);
}

void ReadingSession::setQueryActive(bool active) {
    if (m_queryActive == active)
        return;
    // The caption on screen is not touched here; it picks up the mode at the next redraw.
    // applyQuery() and returnToWholeBook() therefore set the mode before they refresh the record
    // set.
    m_queryActive = active;
    emit queryModeChanged(active);
}

int ReadingSession::sectionsPerPage() const {
    return m_preferences.paragraphsPerPage;
}

void ReadingSession::setPage(const QString& text) {
    m_pageText = text;
    emit pageChanged(m_pageText);
}

void ReadingSession::setCaption(const QString& caption) {
    m_caption = caption;
    emit captionChanged(m_caption);
}

void ReadingSession::setFindText(const QString& text) {
    if (m_findText == text)
        return;
    m_findText = text;
    emit findTextChanged(m_findText);
}

void ReadingSession::setQueryTerms(const QStringList& terms) {
    m_queryTerms = terms;
    // The list is padded with empty strings or cut at the end, so it holds exactly QueryTermCount
    // terms and an index below that is valid whatever was passed in.
    while (m_queryTerms.size() < QueryTermCount)
        m_queryTerms.append(QString());
    m_queryTerms = m_queryTerms.mid(0, QueryTermCount);
}

// --- the page and the reposition step ---

void ReadingSession::redraw() {
    // The failure is only noted inside the block and told after it, when the busy pointer is gone
    // and does not stand over a message that waits for an answer.
    QString failure;
    {
        BusyPointer busy(m_ui);
        // The page and its section list are emptied together before anything is read. If the read
        // fails, the reader sees an empty page, and referenceAt() cannot name a section of the
        // page before.
        setPage(QString());
        m_pageSections.clear();
        try {
            if (!m_book.hasCurrent()) {
                // Nothing to show (an empty book).
                setCaption(ProgramName);
            } else {
                // The page's sections and the one after them, read without moving: the caption
                // runs to that next section's page (to the last section's at the end).
                const int perPage = sectionsPerPage();
                // With three sections per page, four rows are asked for: the first three fill the
                // page and the fourth only supplies the closing page number. Near the end fewer
                // rows come back, and the last of them supplies it.
                const Recordset::Records found = m_book.records(
                    m_book.absolutePosition(), perPage + 1,
                    {QStringLiteral("body"), QStringLiteral("roman"), QStringLiteral("page")});
                if (!found.complete)
                    throw BookError(QCoreApplication::translate("Recordset", "Record is deleted."));
                QList<QVariant> bodies;
                std::vector<PageSection> sections;
                int sectionStart = 0;
                for (size_t i = 0; i < found.rows.size() && int(i) < perPage; ++i) {
                    const std::vector<QVariant>& row = found.rows[i];
                    bodies.append(row[0]);
                    sections.push_back({sectionStart, row[1], row[2]});
                    // Starts are counted in the composed text: bodies of 10 and 20 characters put
                    // the first three sections at 0, 14 and 38. Counting with composePageText()
                    // itself keeps the starts right if the breaks between bodies change. A start
                    // beyond the cut made by limitPageText() belongs to a section that is not on
                    // screen.
                    sectionStart += int(composePageText({row[0]}).size());
                }
                // The sections are stored before the page is announced, so a receiver of
                // pageChanged that asks for a reference gets one that fits the new text.
                m_pageSections = std::move(sections);
                setPage(limitPageText(composePageText(bodies)));
                const QVariant fromPage = found.rows.front()[2];
                const QVariant toPage = found.rows.back()[2];
                assignCaption(fromPage, toPage.isNull() ? QString() : toPage.toString());
            }
        } catch (const BookError& e) {
            failure = e.description();
        }
    }
    if (!failure.isEmpty()) {
        m_ui.message(failure, MsgIcon::None);
        return;
    }
    // The offsets refer to the text the page box was just given, so this must follow setPage().
    if (const auto found = pageHighlight(m_pageText, m_findText, m_preferences.ignoreAccents))
        emit selectionRequested(found->start, found->length);
}

QString ReadingSession::referenceAt(int pagePosition) const {
    const PageSection* found = nullptr;
    // The starts ascend, so the last one not beyond the position wins: with starts 0, 14 and 38,
    // position 20 lies in the second section. The line breaks after a body count as part of its
    // section. An empty page gives an empty reference.
    for (const PageSection& section : m_pageSections)
        if (section.start <= pagePosition)
            found = &section;
    if (!found)
        return QString();
    return copyReference(found->roman, found->page);
}

void ReadingSession::assignCaption(const QVariant& fromPage, const QString& toPage) {
    // The title is read from the current record, the section at the top of the page. If that read
    // fails the variant stays Null and the caption merely lacks its section part.
    QVariant roman;
    try {
        if (m_book.hasCurrent())
            roman = m_book.field(QStringLiteral("roman"));
    } catch (const BookError&) {
        // No title to show.
    }
    setCaption(pageCaption(roman, fromPage, toPage, m_queryActive));
}

void ReadingSession::reposition() {
    // This flag is how pageSearch() learns the outcome of its find. It turns false only for a
    // failed find during a page search, and then neither a message nor a redraw follows, so the
    // page on screen stays.
    m_pageFound = true;
    if (m_book.repositionFollowsFailedFind()) {
        if (m_pageSearching) {
            m_pageFound = false;
            return;
        }
        m_ui.message(tr("No more text found with your attributes."), MsgIcon::Information);
    }
    // An empty query result (BOF and EOF): back to the whole book. An empty book has nothing
    // to go back to; its page just stays empty.
    if (m_book.recordCount() == 0 && m_book.recordSource() != WholeBook) {
        m_ui.message(tr("There were no paragraphs with the text you chose. Try other "
                        "text, or less text."),
                     MsgIcon::Information);
        returnToWholeBook();
        return;
    }
    redraw();
}

// --- find ---

void ReadingSession::find(FindStep step, FindMatch match, int pageSelectionStart) {
    // Trimming first takes off the blanks a previous whole-word find has put around the text:
    // "love" becomes " love ", and the next call starts from "love" again instead of adding more.
    // The padded form is stored, so the highlight after a redraw looks for the same text as the
    // find.
    setFindText(trimBlanks(m_findText));
    if (match == FindMatch::WholeWord)
        setFindText(QLatin1Char(' ') + m_findText + QLatin1Char(' '));
    const QString text = m_findText;
    // Padding turns an empty text into two blanks, so emptiness is tested on a trimmed copy.
    if (trimBlanks(text).isEmpty()) {
        m_ui.message(tr("Please enter some text to first look for."), MsgIcon::Information);
        return;
    }
    try {
        // Taken before anything moves, so that a find without a match can put the reader back in
        // the section it started from.
        const Recordset::Bookmark saved = m_book.bookmark();
        emit pageFocusRequested();
        // Only Next looks on the page first.
        if (step == FindStep::Next && findOnPage(text, pageSelectionStart))
            return;
        m_book.find(step, findCriteria(text));
        if (m_book.noMatch()) {
            m_book.setBookmark(saved);
            m_ui.message(tr("There were no more paragraphs found containing your search text."),
                         MsgIcon::Information);
            return;
        }
        // The move has redrawn the page by now. redraw() highlights nothing shorter than two
        // characters; this search also asks for a single one.
        if (const auto found = findInText(m_pageText, text, 0, m_preferences.ignoreAccents))
            emit selectionRequested(found->start, found->length);
    } catch (const std::exception& e) {
        m_ui.message(errorText(e), MsgIcon::None);
    }
}

bool ReadingSession::findOnPage(const QString& locate, int selectionStart) {
    if (selectionStart < 1)
        return false;
    // 1-based start: when the selection is the previous match, its last character, so the
    // next match may begin there.
    const int start = selectionStart + int(locate.size());
    // With a three-character match selected at offset 5, start is 8 and the search begins at
    // offset 7, the last character of that match. The same match is therefore not found again, but
    // one that shares its last character is.
    const auto found = findInText(m_pageText, locate, start - 1, m_preferences.ignoreAccents);
    if (!found)
        return false;
    emit selectionRequested(found->start, found->length);
    return true;
}

bool ReadingSession::goToFound(Recordset::Bookmark record, const QString& text) {
    // Set before the move, so that the redraw caused by the move already highlights this text. The
    // result tells whether the record was reached, not whether the text was seen on its page.
    setFindText(text);
    try {
        m_book.setBookmark(record);
    } catch (const std::exception& e) {
        m_ui.message(errorText(e), MsgIcon::None);
        return false;
    }
    if (const auto found = findInText(m_pageText, text, 0, m_preferences.ignoreAccents))
        emit selectionRequested(found->start, found->length);
    return true;
}

// --- navigation ---

void ReadingSession::pageSearch(double page) {
    // reposition() reads this flag to stay silent. The rollback restores it on every way out, an
    // exception included; left set, it would silence later finds too.
    const QScopedValueRollback<bool> searching(m_pageSearching, true);
    // A page search is silent: a page without sections leads to the next one that has.
    try {
        {
            BusyPointer busy(m_ui);
            m_book.findFirst(pageCriteria(page));
        }
        // reposition() updates m_pageFound during each findFirst(). If page 40 has no match, 41 to
        // 50 are tried in turn, and the first match ends the loop.
        for (int k = 1; k <= 10 && !m_pageFound; ++k)
            m_book.findFirst(pageCriteria(page + k));
    } catch (const std::exception&) {
        // A page search never reports.
    }
}

bool ReadingSession::refusesScrollBar() const {
    // The record source decides here, not the query mode, so any source other than the whole book
    // blocks the scroll bar.
    return m_book.recordSource() != WholeBook;
}

void ReadingSession::goToScrollBarPage(int page) {
    if (refusesScrollBar()) {
        m_ui.message(tr("Please press the UnQuery button to return all the "
                        "paragraphs back before using this tool."),
                     MsgIcon::Information);
        return;
    }
    pageSearch(page);
}

void ReadingSession::goToPage(double page) {
    // Unlike the scroll bar, this also works while a query is shown, and then searches within the
    // query's sections.
    pageSearch(page);
}

void ReadingSession::goToWriting(const QString& title) {
    if (m_queryActive) {
        m_ui.message(tr("You can't use this tool in a query. Press the UnQuery button "
                        "if need be."),
                     MsgIcon::Exclamation);
        return;
    }
    try {
        // A title that is not found raises no exception; reposition() tells the reader, because no
        // page search is running.
        m_book.findFirst(romanCriteria(title));
    } catch (const std::exception& e) {
        m_ui.message(errorText(e), MsgIcon::None);
    }
}

bool ReadingSession::goToSection(qint64 id) {
    try {
        m_book.findFirst(idCriteria(id));
        // True means that the search ran without an error, not that a section with this ID exists.
        return true;
    } catch (const std::exception& e) {
        m_ui.message(errorText(e), MsgIcon::None);
        return false;
    }
}

// --- query ---

bool ReadingSession::applyQuery(const QString& statement, const QString& firstTerm,
                                QueryReport report) {
    try {
        // The mode comes before the refresh, since the redraw that the refresh causes already
        // composes the caption from it.
        setQueryActive(true);
        BusyPointer busy(m_ui);
        m_book.setRecordSource(statement);
        // When the query has no sections, reposition() goes back to the whole book inside this
        // call and ends the query mode. The source is compared with WholeBook further down for
        // that reason.
        m_book.refresh();
        setFindText(firstTerm);
        if (report == QueryReport::Headers) {
            emit headersRequested();
        } else {
            m_book.moveLast();
            if (m_book.recordSource() != WholeBook)
                m_ui.message(numberFoundMessage(m_book.recordCount()), MsgIcon::Information);
        }
        // Asked anew after both branches, because building the headers list can also bring the
        // whole book back when it fails.
        if (m_book.recordSource() == WholeBook) {
            // The query found nothing and the whole book is back.
            setFindText(firstTerm);
            redraw();
        }
        // This last move shows the first section, and its redraw highlights the first term.
        m_book.moveFirst();
    } catch (const std::exception& e) {
        m_ui.message(tr("Error in Displaying Query: \n\n") + errorText(e), MsgIcon::None);
        return false;
    }
    return true;
}

void ReadingSession::returnToWholeBook() {
    // This can run inside reposition(), while the call that moved the record set is still under
    // way. Code that moves the record set must therefore not assume that its own source is still
    // in place afterwards.
    setQueryActive(false);
    try {
        m_book.setRecordSource(WholeBook);
        m_book.refresh();
    } catch (const BookError& e) {
        m_ui.message(e.description(), MsgIcon::None);
    }
}

// --- headers index ---

HeaderRows ReadingSession::headerRows() {
    HeaderRows rows;
    try {
        m_book.bookmark(); // throws when there is no current section
        // A query lists from its first section, the whole book from the current one; the
        // current section stays where it is.
        const Recordset::Records found =
            m_book.records(m_queryActive ? 0 : m_book.absolutePosition(), HeaderLimit,
                           {QStringLiteral("ID"), QStringLiteral("page"), QStringLiteral("body")});
        // The rows are listed before the completeness check, so that those read before a gap
        // remain in the list when the check throws.
        for (const std::vector<QVariant>& row : found.rows) {
            rows.lines.push_back({headerLine(row[1], row[2]), row[0].toLongLong()});
        }
        if (!found.complete)
            // untranslated: the engine's error text, caught below and never shown
            throw BookError(QStringLiteral("Record is deleted."));
        const int n = int(found.rows.size());
        rows.caption = m_queryActive
                           ? tr("Headers from your 'Query' (%1 displayed)").arg(n)
                           : tr("All headers from current page onward (%1 displayed)").arg(n);
        // Reached only when the whole list was read; the fallback below leaves it alone.
        rows.selectFirst = true;
    } catch (const std::exception&) {
        // Show what was listed so far, over the whole book again.
        returnToWholeBook();
        rows.caption = tr("All Headers");
    }
    return rows;
}

// --- the end of the run ---

namespace {
void printToStandardError(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", ProgramName.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

QString ReadingSession::keepInUnsavedNotesFile(const QList<NoteBinding::Unsaved>& unsaved) {
    // Entries carry the identity of their book, because offerUnsavedNotes() picks out those of the
    // open book by it.
    const QString book = m_database ? bookIdentity(m_database->path()) : QString();
    QList<UnsavedNote> entries;
    for (const NoteBinding::Unsaved& note : unsaved)
        entries.append({book, note.section, note.before, note.text});
    // m_keptInFile names what this run already has in the file, so the update can replace those
    // entries with the new ones. It changes only after a successful write; after a failure it
    // still matches what the file holds, and the next call can start from it.
    const QString failure = updateUnsavedNotes(unsavedNotesPath(), m_keptInFile, entries);
    if (failure.isEmpty())
        m_keptInFile = entries;
    return failure;
}

void ReadingSession::finish() {
    QString reason;
    const QList<NoteBinding::Unsaved> unsaved = m_notes.writeAll(&reason);
    // Called even when nothing is unsaved, so that entries whose notes have reached the book since
    // then leave the file.
    const QString fileFailure = keepInUnsavedNotesFile(unsaved);
    if (unsaved.isEmpty() && fileFailure.isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(unsavedNotesPath());
    for (const NoteBinding::Unsaved& note : unsaved) {
        QString text = note.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The text is printed even when the file has taken the note. It is appended after the
        // arg() calls, so a "%1" typed by the reader comes out unchanged; reason and file go in
        // together for the same cause.
        printToStandardError(
            (fileFailure.isEmpty()
                 ? tr("The note of section %1 could not be saved (%2); it is kept in %3:")
                       .arg(note.section)
                       .arg(reason, file)
                 : tr("The note of section %1 could not be saved (%2), nor kept in %3 (%4):")
                       .arg(note.section)
                       .arg(reason, file, fileFailure)) +
            QStringLiteral("\n") + text);
    }
    if (unsaved.isEmpty())
        return; // an older entry stays in the file: nothing of this run is lost
    const QString count =
        unsaved.size() == 1 ? tr("1 note could not be saved: %1").arg(reason)
                            : tr("%1 notes could not be saved: %2").arg(unsaved.size()).arg(reason);
    // Here arg() applies to the added sentence alone, not to count, which already contains the
    // reason and may hold percent signs of its own.
    m_ui.message(fileFailure.isEmpty()
                     ? count + tr("\r\n\r\nThey are kept in %1, and the next start offers to "
                                  "write them into the book.")
                                   .arg(file)
                     : count + tr("\r\n\r\nThey could not be kept in %1 either (%2); their "
                                  "text has been written to standard error.")
                                   .arg(file, fileFailure),
                 MsgIcon::Exclamation);
}

void ReadingSession::offerUnsavedNotes() {
    if (!m_database)
        return;
    const QString book = bookIdentity(m_database->path());
    QList<NoteBinding::Unsaved> offered;
    // The file can hold notes of several books; those of other books are passed over and stay
    // where they are.
    for (const UnsavedNote& note : readUnsavedNotes(unsavedNotesPath()))
        if (note.book == book)
            offered.append({note.section, note.before, note.text});
    if (offered.isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(unsavedNotesPath());
    const QString question =
        offered.size() == 1
            ? tr("1 note could not be saved into this book when Orrindel last ended. It was "
                 "kept in %1.\r\n\r\nDo you want to write it into the book now? (No keeps it "
                 "in that file for the next start.)")
                  .arg(file)
            : tr("%1 notes could not be saved into this book when Orrindel last ended. They "
                 "were kept in %2.\r\n\r\nDo you want to write them into the book now? (No "
                 "keeps them in that file for the next start.)")
                  .arg(offered.size())
                  .arg(file);
    if (m_ui.message(question, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::No)
        return;
    const std::optional<QList<NoteBinding::Unsaved>> lacking = m_notes.takeUnsaved(offered);
    if (!lacking)
        return; // told; they stay in the file
    const QList<NoteBinding::Unsaved>& missing = *lacking;
    // The notes taken are this run's now: those written leave the file, the others stay in it
    // until they are written or the run ends.
    for (const NoteBinding::Unsaved& note : offered) {
        // Section and text are compared together, since one section can have more than one note in
        // the file.
        const bool isMissing = std::any_of(missing.begin(), missing.end(), [&](const auto& m) {
            return m.section == note.section && m.text == note.text;
        });
        // Suppose three notes are offered: one is written, one refused and one lacks its section.
        // The first two are added here, and the update below then replaces them with the refused
        // one alone. The third is never listed as this run's, so it stays in the file untouched.
        if (!isMissing)
            m_keptInFile.append({book, note.section, note.before, note.text});
    }
    // keptNotes() also returns notes of this run that were refused before the offer, so they enter
    // the file now and not only at the end.
    QString fileFailure = keepInUnsavedNotesFile(m_notes.keptNotes());
    if (!missing.isEmpty())
        m_ui.message(missing.size() == 1
                         ? tr("1 of those notes belongs to a section this book does not have; "
                              "it stays in %1.")
                               .arg(file)
                         : tr("%1 of those notes belong to sections this book does not have; "
                              "they stay in %2.")
                               .arg(missing.size())
                               .arg(file),
                     MsgIcon::Exclamation);
    if (!fileFailure.isEmpty())
        m_ui.message(tr("%1 could not be written: %2").arg(file, fileFailure),
                     MsgIcon::Exclamation);
}
