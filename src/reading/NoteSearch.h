#pragma once
// The note search: the sections whose note contains a text, within the reader's record set,
// found from the current section on. Messages go through the Ui the search was given.
#include "book/Recordset.h"

#include <QCoreApplication>
#include <QString>

class ReadingSession;
class Ui;

// "note LIKE '*text*'", apostrophes doubled.
QString noteCriteria(const QString& text);

class NoteSearch {
    Q_DECLARE_TR_FUNCTIONS(NoteSearch)
public:
    enum class Outcome {
        Found,    // the section is current; select `start`, `length` of its note
        NoText,   // nothing to look for (told)
        NotFound, // no note (more) holds the text (told); the section stays
        Unsaved,  // the note being edited could not be saved (told); nothing moved
        Failed,   // the engine failed (told): the search ends
    };
    struct Result {
        Outcome outcome;
        int start = 0;
        int length = 0;
    };

    NoteSearch(ReadingSession& session, Ui& ui) : m_session(session), m_ui(ui) {}

    // First, Next or Previous (Last is not offered).
    Result find(FindStep step, const QString& text);

private:
    ReadingSession& m_session;
    Ui& m_ui;
};
