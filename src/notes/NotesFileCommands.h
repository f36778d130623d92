#pragma once
// File > "Export All Notes..." and "Import Notes from Another Book...": the reader's notes
// saved as one text file, and the notes of an older copy of the book taken into this one.
class NoteHistoryFeature;
class ReadingSession;
class Ui;

// Asks where to save, then writes every note that is not blank as UTF-8 text. A cancel does
// nothing; an existing file is replaced only when the reader says so; a failed write is told.
void exportAllNotes(ReadingSession& session, Ui& ui);

// Asks for another copy of the book and takes its notes by section ID, in one transaction.
// Where both books have different notes, the reader is told how many sections that is and
// chooses once for all: keep this book's, take the other's, or cancel (nothing written). The
// end says how many notes were taken, and how many belong to sections this book does not have.
// The notes it replaces and writes go into the note history, when one is given.
void importNotesFromAnotherBook(ReadingSession& session, Ui& ui,
                                NoteHistoryFeature* history = nullptr);
