#pragma once
// The reading session: the open book, its record set and where the reader is in it. It
// composes the page and its caption, runs the reposition step that every move of the record
// set ends in, moves by page, writing, section and find, applies and leaves a query, lists the
// headers, and binds the note of the current section. The windows show what it tells them
// through its signals; every message goes through the Ui it was given.
#include "book/Recordset.h"
#include "reading/NoteBinding.h"
#include "reading/UnsavedNotes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class BookDatabase;
struct Preferences;
class Ui;

enum class FindMatch { AnyPart, WholeWord };
// What a query reports when it is applied: the number of sections found, or the headers index.
enum class QueryReport { Count, Headers };

// The rows of the headers index, built by ReadingSession::headerRows().
struct HeaderRows {
    struct Line {
        QString text;
        qint64 id; // the section's
    };
    std::vector<Line> lines;
    QString caption; // empty: the window keeps the caption it has
    bool selectFirst = false;
};

constexpr int QueryTermCount = 7;

class ReadingSession : public QObject {
    Q_OBJECT
public:
    // The preferences are the reader's, owned by the main window: the page follows their
    // sections per page as they change.
    ReadingSession(Ui& ui, const Preferences& preferences, QObject* parent = nullptr);
    ~ReadingSession() override;

    // --- the book ---
    // Takes the open book; the record set reads it from the next openWholeBook().
    void setBook(std::unique_ptr<BookDatabase> book);
    BookDatabase* database() const { return m_database.get(); }
    Recordset& book() { return m_book; }
    // The whole book, its first section current and its first page drawn; an error is told.
    void openWholeBook();
    // Starts reading, in the background, what needs a pass over the whole book: the writing
    // titles (told by writingTitlesReady or writingTitlesFailed), the page index and the text
    // filter. Finds and page jumps give the same answers meanwhile, by the engine's own pass.
    void readWholeBookInBackground();
    // The preferences changed: finds on the book (the page's, the query's, the note search's
    // and the Feast's) follow the accent switch from now on.
    void followPreferences();

    // --- where the reader is ---
    const QString& pageText() const { return m_pageText; }
    const QString& caption() const { return m_caption; }
    // The last move or find reached a record.
    bool pageFound() const { return m_pageFound; }
    // A page search runs: a failed find is silent.
    bool pageSearching() const { return m_pageSearching; }
    // The record set holds a query result.
    bool queryActive() const { return m_queryActive; }
    void setQueryActive(bool active);

    // --- the page ---
    // Composes the page from the current section on, with its caption, and selects the find
    // text on it. The record set does not move.
    void redraw();
    int sectionsPerPage() const;
    // The source line of the section on the page that holds this position (0-based), as
    // copyReference() writes it; empty on an empty page.
    QString referenceAt(int pagePosition) const;

    // --- find ---
    const QString& findText() const { return m_findText; }
    void setFindText(const QString& text);
    // A find in the book text. Next first continues on the page after pageSelectionStart.
    void find(FindStep step, FindMatch match, int pageSelectionStart);
    // Looks for `locate` on the page after the selection that starts at selectionStart and
    // selects it. False when the selection starts at the first character or nothing is found.
    bool findOnPage(const QString& locate, int selectionStart);
    // Makes a section found elsewhere (Find All) current, with `text` the find text and
    // selected on the page as a find shows it. False when the engine failed (told).
    bool goToFound(Recordset::Bookmark record, const QString& text);

    // --- navigation ---
    // The page scroll bar: refused in a query; a page without sections leads to the next
    // that has one, at most ten further on.
    void goToScrollBarPage(int page);
    // The scroll bar is refused: a query's record source is in force.
    bool refusesScrollBar() const;
    // The go-to-page dialog: the same page search, with no query guard.
    void goToPage(double page);
    // The first section of a writing (the section choice): refused in a query.
    void goToWriting(const QString& title);
    // The section with this ID (headers, bookmarks). False when the engine failed (told).
    bool goToSection(qint64 id);

    // --- query ---
    const QStringList& queryTerms() const { return m_queryTerms; }
    void setQueryTerms(const QStringList& terms);
    // Narrows the book to a query statement and reports it. False when the engine failed
    // (told); a query that finds nothing has returned to the whole book.
    bool applyQuery(const QString& statement, const QString& firstTerm, QueryReport report);
    // UnQuery: the whole book from its first section.
    void returnToWholeBook();

    // --- headers index ---
    // One line per section from the current one on (a query: from its first), at most
    // HeaderLimit; the page on screen does not change.
    HeaderRows headerRows();

    // --- the note of the current section ---
    NoteBinding& notes() { return m_notes; }
    // The note is written to its record now; false while an edit is still unsaved (told).
    bool writePendingNote() { return m_notes.writeEdited(); }
    // The end of the run: the pending note and every kept one are written. What the book
    // still refuses is kept in the unsaved-notes file and told, on standard error too, with
    // each note's section ID and text.
    void finish();
    // At the start: notes an earlier run could not write into this book are offered back (a
    // question); on Yes they are written as kept notes, and leave the file once in the book.
    // On No they stay in the file, offered again at the next start.
    void offerUnsavedNotes();

signals:
    void pageChanged(const QString& text);
    void captionChanged(const QString& caption);
    // Select this part of the page and give the page the focus.
    void selectionRequested(int start, int length);
    // Give the page the focus (a find starts).
    void pageFocusRequested();
    void findTextChanged(const QString& text);
    void queryModeChanged(bool active);
    // A query asks for the headers index of its result.
    void headersRequested();
    // The note box shows this text / may be edited.
    void noteChanged(const QString& text);
    void noteEditableChanged(bool editable);
    // The titles of the book's writings, in reading order, for the section list; or why they
    // could not be read.
    void writingTitlesReady(const QStringList& titles);
    void writingTitlesFailed(const QString& reason);

private:
    void reposition();
    void assignCaption(const QVariant& fromPage, const QString& toPage);
    void setPage(const QString& text);
    void setCaption(const QString& caption);
    void pageSearch(double page);
    // Once a run: a book that can only be read keeps the reader's notes from the book.
    void tellIfNotesCannotBeSaved();
    // The file holds, for this book, the notes `unsaved` in place of those it held for this run.
    QString keepInUnsavedNotesFile(const QList<NoteBinding::Unsaved>& unsaved);

    Ui& m_ui;
    const Preferences& m_preferences;
    std::unique_ptr<BookDatabase> m_database;
    Recordset m_book;
    NoteBinding m_notes;
    QString m_pageText;
    QString m_caption;
    QString m_findText;
    QStringList m_queryTerms;
    bool m_pageFound = false;
    bool m_pageSearching = false;
    bool m_queryActive = false;
    bool m_readOnlyTold = false;
    QList<UnsavedNote> m_keptInFile; // this run's entries in the unsaved-notes file
    // Where each section of the page begins in the page text, with its title and page.
    struct PageSection {
        int start;
        QVariant roman;
        QVariant page;
    };
    std::vector<PageSection> m_pageSections;
};
