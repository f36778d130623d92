#pragma once
// What leaves the program from the page: File > "&Print" and "&Export to Text File", Edit >
// "&Copy", and View > "&This text in new window..." (one temporary window at a time).
#include <QObject>
#include <QPointer>

class PagePrinter;
class QWidget;
class ReadingPosition;
class TempWindow;
class Ui;
struct Preferences;

class OutputFeature : public QObject {
    Q_OBJECT
public:
    OutputFeature(ReadingPosition& reading, const Preferences& preferences, PagePrinter& printer,
                  Ui& ui, QWidget* parent);

    // The page and the attribution "Orrindel p.<page>", after the print dialog.
    void printPage();
    // The caption, the page and the note, in the Windows character set, to a file chosen.
    void exportPage();
    // The selection of the page to the clipboard.
    void copySelection();
    // The same, followed on a line of its own by the source of the section it begins in.
    void copySelectionWithReference();
    // A fresh temporary window with the page; an open one goes first.
    void showTempWindow();

private:
    ReadingPosition& m_reading;
    const Preferences& m_preferences;
    PagePrinter& m_printer;
    Ui& m_ui;
    QWidget* m_parent;
    QPointer<TempWindow> m_tempWindow;
};
