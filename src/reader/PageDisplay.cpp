// The page on screen: composing it from the current section on, its caption, and the
// reposition step that every move of the book recordset ends in.
#include "reader/frmMain.h"

#include "app/Globals.h"
#include "book/BookError.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "reading/PageText.h"

#include <optional>

namespace {
const QString WholeBook = QStringLiteral("tblMain");
}

void frmMain::WriteTextToScreen() {
    if (WritingPage)
        return;
    QString failure;
    {
        WaitCursor hourglass;
        txtMain->setText(QString());
        WritingPage = true;
        Recordset& rs = book();
        std::optional<Recordset::Bookmark> start;
        try {
            if (!rs.hasCurrent()) {
                // Nothing to show (an empty book).
                setWindowTitle(ProgramTitle);
            } else {
                start = rs.bookmark();
                const QVariant fromPage = rs.field("page");
                QList<QVariant> bodies;
                for (int i = 1; i <= m_preferences.paragraphsPerPage; ++i) {
                    bodies.append(rs.field("body"));
                    rs.moveNext();
                    if (rs.eof()) {
                        rs.movePrevious();
                        break;
                    }
                }
                txtMain->setText(limitPageText(composePageText(bodies)));
                const QVariant toPage = rs.field("page");
                rs.setBookmark(*start);
                AssignCaption(fromPage, toPage.isNull() ? QString() : toPage.toString());
            }
        } catch (const BookError& e) {
            failure = e.description();
            // The page must still begin at the section it started from.
            try {
                if (start && !(rs.hasCurrent() && rs.bookmark() == *start))
                    rs.setBookmark(*start);
            } catch (const BookError&) {
            }
        }
        WritingPage = false;
    }
    if (!failure.isEmpty()) {
        ui().message(failure, MsgIcon::None);
        return;
    }

    const int found = pageHighlightPosition(txtMain->text(), txtFind->text());
    if (found >= 0) {
        txtMain->setFocus();
        txtMain->select(found, int(txtFind->text().size()));
        txtMain->setFocus();
    }
}

void frmMain::AssignCaption(const QVariant& fromPage, const QString& toPage) {
    QVariant roman;
    try {
        if (book().hasCurrent())
            roman = book().field("roman");
    } catch (const BookError&) {
        // No title to show.
    }
    setWindowTitle(pageCaption(roman, fromPage, toPage, QueryActive));
}

void frmMain::datMain_Reposition() {
    PageFound = true;
    Recordset& rs = book();
    if (rs.repositionFollowsFailedFind()) {
        if (PageSearching) {
            PageFound = false;
            return;
        }
        ui().message("No more text found with your attributes.", MsgIcon::Information);
    }
    // An empty query result (BOF and EOF): back to the whole book. An empty book has nothing
    // to go back to; its page just stays empty.
    if (rs.recordCount() == 0 && rs.recordSource() != WholeBook) {
        ui().message("There were no paragraphs with the text you chose. Try other text, or less "
                     "text.",
                     MsgIcon::Information);
        ReturnToWholeBook();
        return;
    }
    if (!WritingPage)
        WriteTextToScreen();
}

void frmMain::ReturnToWholeBook() {
    QueryActive = false;
    try {
        book().setRecordSource(WholeBook);
        book().refresh();
    } catch (const BookError& e) {
        ui().message(e.description(), MsgIcon::None);
    }
}
