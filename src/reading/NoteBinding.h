#pragma once
// The note box's binding to the note field of the book recordset's current section. The box
// shows the note of the section that is current; what the reader types is written back to that
// section's own record two seconds after the last keystroke, when the box is left, when the
// section is left and at the end of the run. A write that fails is told, and the note is kept,
// whatever the reader does next: shown again when its section comes back, and tried again after
// every write that works, every few seconds, and once more at the end, which hands what is
// still refused to its caller.
//
// Before a note is written, the note in the book is checked against the one the reader began
// from: when another program has changed it meanwhile, the reader chooses which to keep.
//
// Every write goes through store(), the one place where a note reaches the book, so that rules
// about when and how often to write (soon after the last keystroke, the kept notes again after
// any write that worked, a book reopened for writing) have one place to go.
#include "book/Recordset.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class Ui;

class NoteBinding : public QObject {
    Q_OBJECT
public:
    NoteBinding(Recordset& book, Ui& ui, QObject* parent = nullptr);

    // A note the book has not taken yet: its section ID, the note in the book when the reader
    // began to change it, and the reader's text.
    struct Unsaved {
        qint64 section = 0;
        QString before;
        QString text;
    };

    // The note as the box holds it, and whether there is a record to write it to.
    const QString& text() const { return m_text; }
    bool editable() const { return m_record.has_value(); }
    // The box holds an edit that is not in the book yet.
    bool hasPendingEdit() const { return m_dirty; }
    // How many notes are kept from failed writes (the box's own among them).
    int keptNoteCount() const { return int(m_kept.size()); }
    QList<Unsaved> keptNotes() const { return m_kept.values(); }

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

    // Writes the edited note to the record it was typed for. True when nothing is left
    // unsaved; false while an edit is still unsaved (a failure has been told, and the note is
    // kept). Once its section has been left, a note already kept waits for the next retry.
    bool writeEdited();
    // The end of the run: the edited note, then every kept note, get a last try, without a
    // word. Returns what the book still refuses (empty when everything is in), and in `reason`
    // why.
    QList<Unsaved> writeAll(QString* reason = nullptr);
    // Notes of an earlier run, to be written now as kept notes (by section ID). Returns those
    // whose section the book does not have; a refusal is told, and the rest stay kept. Two
    // notes for one section are kept joined. Nothing, and nothing taken, when the book cannot
    // be read (told).
    std::optional<QList<Unsaved>> takeUnsaved(const QList<Unsaved>& notes);

signals:
    // The box must show this text (a new record's note, or the one space of the rule).
    void textReplaced(const QString& text);
    void editableChanged(bool editable);
    // A note reached the book: `before` is what its record held until then.
    void noteStored(Recordset::Bookmark record, const QString& before, const QString& after);

private:
    enum class Telling { Always, OncePerFailure };
    bool writeEdited(Telling telling);
    void tellFailure(const QString& reason, Telling telling);
    // Writes one kept note, unless another program changed the note in the book since the
    // reader began from `before`: then the reader chooses, and the note becomes what is in the
    // book afterwards. The box follows when it shows that note. Throws when the book refuses.
    void writeChecked(Recordset::Bookmark record, Unsaved& note);
    // The one write path: the note into the record's note field.
    void store(Recordset::Bookmark record, const QString& note);
    // Writes one kept note (the box follows when it shows that note); throws when refused.
    void writeKeptNote(Recordset::Bookmark record);
    // The box's edit, when it is not in the book yet, among the kept notes.
    void keepEdit();
    void retryKept();
    // Writes the kept notes up to the first that the book refuses; that failure's text, empty
    // when all were written.
    QString writeKept();
    void replaceText(const QString& text);

    Recordset& m_book;
    Ui& m_ui;
    std::optional<Recordset::Bookmark> m_record; // the record the box was filled from
    qint64 m_section = 0;                        // its section ID
    QString m_loaded; // the note in the book that the box's text began from
    QString m_text;   // the note as the box holds it
    bool m_dirty = false;
    QHash<Recordset::Bookmark, Unsaved> m_kept;
    bool m_failureTold = false; // a failure was told and no write has worked since
    bool m_writing = false;     // a write waits for the reader's answer
    bool m_endedWhileAsking = false;
    QTimer m_saveTimer;
    QTimer m_retryTimer;
};
