#pragma once
// The note box's binding to the note field of the book recordset's current section. The box
// shows the note of the section that is current; what the reader types is written back to that
// section's own record two seconds after the last keystroke, when the box is left, when the
// section is left and at the end of the run. A write that fails is told, and the note is kept:
// shown again when its section comes back, and tried again after every write that works, every
// few seconds, when its section is left, and once more at the end.
//
// Every write goes through store(), the one place where a note reaches the book, so that rules
// about when and how often to write (soon after the last keystroke, the kept notes again after
// any write that worked, a book reopened for writing) have one place to go.
#include "book/Recordset.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class Ui;

class NoteBinding : public QObject {
    Q_OBJECT
public:
    NoteBinding(Recordset& book, Ui& ui, QObject* parent = nullptr);

    // The note as the box holds it, and whether there is a record to write it to.
    const QString& text() const { return m_text; }
    bool editable() const { return m_record.has_value(); }
    // The box holds an edit that is not in the book yet.
    bool hasPendingEdit() const { return m_dirty; }
    // How many notes are kept from failed writes (the box's own among them).
    int keptNoteCount() const { return int(m_kept.size()); }

    // A typed note reaches the book this long after the last keystroke.
    static constexpr int SaveDelayMs = 2000;
    // Notes kept from failed writes are tried again this often, without a word.
    static constexpr int RetryIntervalMs = 5000;

    // The reader changed the text in the box: it is written soon.
    void edit(const QString& text);
    // The reader left the box: the single-space rule, then the note is written now.
    void boxLeft();
    // The single-space rule: a box found empty when the reader leaves it or clicks in it holds
    // one space, as the reader's own edit, so that a cleared note is stored as " ".
    void applySingleSpaceRule();

    // Shows the note of the record that is current now. The same record again (a redraw, a
    // find that found nothing) keeps what the reader is typing.
    void followCurrentRecord();

    // Writes the edited note to its record while that record is current (composing a page
    // walks past it and comes back: it is written then, never to another section). True when
    // nothing is left unsaved; false while an edit is still unsaved (a failure has been told).
    bool writeEdited();
    // The end of the run: the edited note, then every kept note, get a last try. The reader
    // hears of a failure once, whichever note it was. True when everything is in the book.
    bool writeAll();

signals:
    // The box must show this text (a new record's note, or the one space of the rule).
    void textReplaced(const QString& text);
    void editableChanged(bool editable);

private:
    enum class Telling { Always, OncePerFailure };
    bool writeEdited(Telling telling);
    void tellFailure(const QString& reason, Telling telling);
    // The one write path: the note into the record's note field. After a write that worked,
    // the kept notes of other sections are tried again.
    void store(Recordset::Bookmark record, const QString& note);
    void retryKept();
    // Writes the kept notes of sections other than the one in the box, up to the first that the
    // book refuses; that failure's text, empty when all were written.
    QString writeKept();
    void replaceText(const QString& text);

    Recordset& m_book;
    Ui& m_ui;
    std::optional<Recordset::Bookmark> m_record; // the record the box was filled from
    QString m_loaded;                            // the note as it was read from that record
    QString m_text;                              // the note as the box holds it
    bool m_dirty = false;
    QHash<Recordset::Bookmark, QString> m_kept;
    bool m_failureTold = false; // a failure was told and no write has worked since
    QTimer m_saveTimer;
    QTimer m_retryTimer;
};
