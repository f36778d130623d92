#include "reading/NoteSearch.h"

#include "book/BookError.h"
#include "platform/Ui.h"
#include "reading/ReadingSession.h"
#include "reading/SearchText.h"

QString noteCriteria(const QString& text) {
    return containsCriteria(QStringLiteral("note"), text);
}

NoteSearch::Result NoteSearch::find(FindStep step, const QString& text) {
    if (text.isEmpty()) {
        m_ui.message(tr("Please enter text to search for."), MsgIcon::Information);
        return {Outcome::NoText};
    }
    QString failure;
    try {
        Recordset& book = m_session.book();
        // The current note as typed is what the search must see. If it cannot be saved the
        // reader has been told, and the search does not move away from it.
        if (!m_session.writePendingNote())
            return {Outcome::Unsaved};
        const Recordset::Bookmark saved = book.bookmark();
        {
            BusyPointer busy(m_ui);
            book.find(step, noteCriteria(text));
        }
        if (book.noMatch()) {
            m_ui.message(tr("No more notes contain the text: \n\n") + text, MsgIcon::Information);
            book.setBookmark(saved);
            return {Outcome::NotFound};
        }
        // Matched by the database but not with this letter case: from the first character.
        const int found = int(m_session.notes().text().indexOf(text, 0, Qt::CaseSensitive));
        return {Outcome::Found, qMax(found, 0), int(text.size())};
    } catch (const BookError& e) {
        failure = e.description();
    } catch (const std::exception& e) {
        failure = QString::fromStdString(e.what());
    }
    m_ui.message(tr("Error in Note Search: \n\n") + failure, MsgIcon::None);
    return {Outcome::Failed};
}
