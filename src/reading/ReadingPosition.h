#pragma once
// Where the reader is, as the features that work on the current section or the page on screen
// see it: the window that shows the page answers for it.
#include <QString>

class Recordset;

class ReadingPosition {
public:
    virtual ~ReadingPosition() = default;
    // The book record set; its current record is the section at the top of the page.
    virtual Recordset& book() = 0;
    // Makes the section with this ID current (the page follows); a failure is told.
    virtual void goToSection(qint64 id) = 0;
    // The page on screen, its selection and the note box, with CR LF line ends.
    virtual QString pageText() const = 0;
    virtual QString pageSelection() const = 0;
    virtual QString noteText() const = 0;
    // The source line of the section in which the page's selection begins.
    virtual QString selectionReference() const = 0;
    // The caption of the page ("Orrindel - Section: ...").
    virtual QString caption() const = 0;
};
