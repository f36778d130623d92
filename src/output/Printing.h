#pragma once
// Printing text as the print window lays it out: a box of 11250 by 8100 twips at 105, 105 on a
// white page, Arial 11.25 pt bold, words wrapped at the box width; only the lines that fit
// entirely in the box are printed.
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class Ui;

// The printer of the run: the print dialog sets it up, every printed page goes to it, and the
// next dialog starts from what the last one chose.
class PagePrinter {
public:
    explicit PagePrinter(Ui& ui);
    ~PagePrinter();

    // Made when first asked for.
    QPrinter& printer();

    // Shows the print dialog on the printer and keeps the number of copies chosen. False
    // when the reader cancels.
    bool choose();

    // Prints each text as one page, each page as many times as copies were chosen, all in one
    // print job (one PDF document when printing to a file), in portrait. False when the
    // printer refused.
    bool print(const QStringList& texts);

private:
    void setUp();

    Ui& m_ui;
    std::unique_ptr<QPrinter> m_printer;
    int m_chosenCopies = 1;
    // Copies the printer does not make itself are printed as repeated pages.
    int m_pagesPerText = 1;
};
