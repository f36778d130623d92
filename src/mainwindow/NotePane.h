#pragma once
// The page area of the main window (famHidden): the page text (txtMain) above the note box
// (txtNote), with the bar between them (cmdBar) that the reader drags, or moves with Up and
// Down, to give the note box its height. The pane keeps the page text 50 twips in from the
// sides, 150 from the top and 75 above the bottom. Out of sight, the note box and the bar
// stay bound to the section and leave the tab order.
#include <QSplitter>
#include <QSplitterHandle>

class TextBox;

// The bar between the page and the note box, drawn as a button with its caption. It is the
// splitter's own handle: a drag with the left button moves it as a splitter moves, and the
// pane lays itself out again on the release.
class NoteBar : public QSplitterHandle {
    Q_OBJECT
public:
    explicit NoteBar(QSplitter* parent);
    QSize sizeHint() const override;
    int heightForFont() const;

signals:
    // The left button was released: the drag is over.
    void dragEnded();
    // Up or Down with the focus on the bar: the bar is to move by this many twips.
    void keyMoved(double yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class NotePane : public QSplitter {
    Q_OBJECT
public:
    explicit NotePane(QWidget* parent);

    TextBox* page() const { return m_page; }
    TextBox* note() const { return m_note; }
    NoteBar* bar() const;
    // The note box this high (twips) below the bar, the page text above it taking the rest;
    // or, with the note not shown, the page text alone over the whole pane.
    void arrange(double noteHeightTwips, bool noteShown);

signals:
    // The reader gave the note box a new height (twips, as a 16-bit integer): while the bar is
    // dragged it follows the bar; at the release, and by the keys, it is kept within the pane.
    void noteHeightChanged(int noteHeightTwips);
    // The note box lost the focus.
    void noteLeft();
    // A mouse button was pressed or released in the note box.
    void noteClicked();

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static TextBox* newPageBox();
    static TextBox* newNoteBox();
    void followBar(int barTop);
    void endDrag();
    void moveBarBy(double yTwips);
    void setNoteHeight(double twips);
    void keepNoteHeightInPane();

    TextBox* m_page;
    TextBox* m_note;
    double m_noteHeight = 700;
    bool m_noteShown = true;
    bool m_dragging = false;
    bool m_firstHandleMade = false;
};
