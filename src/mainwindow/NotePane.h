#pragma once
// The page area of the main window (famHidden): the page text above the note box, with the
// bar between them (cmdBar) that the reader drags to give the note box its height. The pane
// keeps the page text 50 twips in from the sides, 150 from the top and 75 above the bottom.
#include <QSplitter>
#include <QSplitterHandle>

class TextBox;

// The bar between the page and the note box, drawn as a button with its caption. Dragging it
// is the note pane's rule, not the splitter's own: the window is told of every move and of
// the release, and moves and lays out the bar itself.
class NoteBar : public QSplitterHandle {
    Q_OBJECT
public:
    explicit NoteBar(QSplitter* parent);
    QSize sizeHint() const override;

signals:
    // The mouse moved over the bar; y in twips from the bar's own top edge.
    void mouseMoved(Qt::MouseButtons buttons, double yTwips);
    void mouseReleased(Qt::MouseButton button);
    // Up or Down with the focus on the bar: the bar is to move by this many twips.
    void keyMoved(double yTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class NotePane : public QSplitter {
    Q_OBJECT
public:
    NotePane(TextBox* page, TextBox* note, QWidget* parent);

    NoteBar* bar() const;
    // The note box this high (twips) below the bar, the page text above it taking the rest;
    // or, with the note not shown, the page text alone over the whole pane.
    void arrange(double noteHeightTwips, bool noteShown);

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    TextBox* m_page;
    TextBox* m_note;
    double m_noteHeight = 700;
    bool m_noteShown = true;
};
