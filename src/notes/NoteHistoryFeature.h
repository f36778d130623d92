#pragma once
// Keeps every version of a note that reaches the book in the note history, and opens the
// "Note History" window for the current section. The history never stands in the way of the
// note itself: a history that cannot be written is told once, and the note is in the book.
#include "book/Recordset.h"
#include "notes/NoteHistory.h"

#include <QObject>
#include <QPointer>
#include <functional>

class NoteHistoryWindow;
class QWidget;
class ReadingSession;
class Ui;
struct NotesImportPlan;

class NoteHistoryFeature : public QObject {
    Q_OBJECT
public:
    NoteHistoryFeature(ReadingSession& session, Ui& ui, QWidget* parent,
                       const QString& historyFile = NoteHistory::defaultFilePath());
    ~NoteHistoryFeature() override;

    NoteHistory& history() { return m_history; }

    // Edit > "Note History...".
    void showHistory();
    // Makes this text the note of the current section; the note it replaces is kept. False
    // when the book refused it (told).
    bool restore(const QString& text);
    // Runs `write`, an import of `plan`, and keeps the notes it replaced and the ones it wrote.
    int keepImport(const NotesImportPlan& plan, bool keepOwnWhereBoth,
                   const std::function<int()>& write);

private:
    void noteStored(Recordset::Bookmark record, const QString& before, const QString& after);
    void keep(qint64 id, const QString& before, const QString& after, NoteHistory::Origin origin);
    QString bookKey() const;

    ReadingSession& m_session;
    Ui& m_ui;
    QWidget* m_parent;
    NoteHistory m_history;
    bool m_failureTold = false;
    QPointer<NoteHistoryWindow> m_window;
};
