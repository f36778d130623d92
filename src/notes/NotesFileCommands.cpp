/*
 * Carries out the two note commands: each finds the open book, has the note being typed stored,
 * asks for a path and leaves the SQL to the functions of notes/NotesTransfer. Export collects the
 * whole text before it touches the file. Import opens the other book read-only, works out a plan,
 * asks the reader only when notes conflict, and then writes. Both commands return without a
 * message when no book is open, and database errors end in a message box.
 */
#include "notes/NotesFileCommands.h"

#include "book/BookDatabase.h"
#include "book/BookError.h"
#include "book/FileExists.h"
#include "notes/NoteHistoryFeature.h"
#include "notes/NotesTransfer.h"
#include "output/TextFile.h"
#include "platform/Ui.h"
#include "reading/ReadingSession.h"

#include <QCoreApplication>
#include <QDir>

// The context of this file's texts among the program's translations.
class NotesFileCommands {
    Q_DECLARE_TR_FUNCTIONS(NotesFileCommands)
};

namespace {

// The second paragraph appears only when something was left out: 3 taken and 1 missing gives the
// plural first sentence, an empty line and the singular second one. With nothing taken the plural
// form serves, as "0 notes".
QString takenMessage(int taken, int missing) {
    QString text =
        taken == 1 ? NotesFileCommands::tr("1 note was taken from the other book.")
                   : NotesFileCommands::tr("%1 notes were taken from the other book.").arg(taken);
    if (missing > 0)
        text += QStringLiteral("\r\n\r\n") +
                (missing == 1 ? NotesFileCommands::tr(
                                    "1 of its notes belongs to a section this book does not "
                                    "have; it was not taken.")
                              : NotesFileCommands::tr(
                                    "%1 of its notes belong to sections this book does not have; "
                                    "they were not taken.")
                                    .arg(missing));
    return text;
}
enum class ImportAnswer { KeepThisBooks, TakeOtherBooks, Cancel };

// Nothing is replaced before the reader has chosen; a cancel takes nothing at all.
ImportAnswer askWhereBothHaveANote(int sections, Ui& ui) {
    const QString count =
        sections == 1
            ? NotesFileCommands::tr("1 section has a note in both books, and the two differ.")
            : NotesFileCommands::tr("%1 sections have a note in both books, and the two differ.")
                  .arg(sections);
    // The number that comes back is cast straight to ImportAnswer, so the three captions must stay
    // in the order of its enumerators: 0 keeps, 1 takes, 2 cancels.
    const int answer = ui.choose(
        count + NotesFileCommands::tr("\r\n\r\nDo you want to keep this book's notes there, or "
                                      "take the other book's? Notes for sections that have none "
                                      "here are taken either way; Cancel takes nothing."),
        MsgIcon::Question,
        {NotesFileCommands::tr("Keep &This Book's Notes"),
         NotesFileCommands::tr("Take the &Other Book's Notes"), NotesFileCommands::tr("Cancel")},
        int(ImportAnswer::KeepThisBooks), int(ImportAnswer::Cancel));
    return static_cast<ImportAnswer>(answer);
}
} // namespace

void exportAllNotes(ReadingSession& session, Ui& ui) {
    BookDatabase* book = session.database();
    if (!book)
        return;
    // The note in the box belongs in the file too.
    session.writePendingNote();
    const std::optional<QString> path =
        ui.saveAs(QStringLiteral("Text File (*.txt)|*.txt"), QStringLiteral("c:\\"),
                  NotesFileCommands::tr("Export all notes"));
    if (!path || path->isEmpty())
        return;
    // The question is put only when the file exists, because && stops at the first false operand.
    if (FileExists(*path) && ui.message(NotesFileCommands::tr("File Exists. Overwrite it?"),
                                        MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::No)
        return;
    QString text;
    // A database error here returns before writeTextFile is reached, so a file already at that
    // path keeps its contents.
    try {
        text = allNotesText(book->sqlite());
    } catch (const SqliteError& e) {
        ui.message(e.description(), MsgIcon::Exclamation);
        return;
    }
    writeTextFile(*path, text.toUtf8(), ui);
}

void importNotesFromAnotherBook(ReadingSession& session, Ui& ui, NoteHistoryFeature* history) {
    BookDatabase* book = session.database();
    if (!book)
        return;
    const std::optional<QString> path =
        ui.openFile(QStringLiteral("Orrindel book (*.mdb)|*.mdb"), QStringLiteral("c:\\"),
                    NotesFileCommands::tr("Import notes from another book"));
    if (!path || path->isEmpty())
        return;
    // What the reader is typing goes in first, so the other book's notes meet it in the book.
    if (!session.writePendingNote())
        return;
    try {
        BookDatabase other(*path, BookDatabase::Access::ReadOnly);
        const NotesImportPlan plan = planNotesImport(book->sqlite(), other.sqlite());
        // Without conflicts this value makes no difference: it only decides about
        // plan.conflicting, which is then empty.
        bool keepOwn = true;
        if (!plan.conflicting.isEmpty()) {
            const ImportAnswer answer = askWhereBothHaveANote(int(plan.conflicting.size()), ui);
            if (answer == ImportAnswer::Cancel)
                return;
            keepOwn = answer == ImportAnswer::KeepThisBooks;
        }
        // The write is wrapped so that the note history can be given it together with the plan and
        // the choice. Without a history it runs directly; either way the result is the count shown
        // to the reader, and forWriting() is not called before the write itself runs.
        const auto write = [&] { return applyNotesImport(book->forWriting(), plan, keepOwn); };
        const int taken = history ? history->keepImport(plan, keepOwn, write) : write();
        // The note box shows an imported note of the current section at once.
        session.notes().followCurrentRecord();
        ui.message(takenMessage(taken, plan.missingSections), MsgIcon::Information);
    } catch (const BookError& e) {
        ui.message(e.description(), MsgIcon::Exclamation);
    } catch (const SqliteError& e) {
        ui.message(NotesFileCommands::tr("The notes could not be taken: %1").arg(e.description()),
                   MsgIcon::Exclamation);
    }
}
