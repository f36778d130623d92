#pragma once
// The temporary window: a copy of the page that the reader may select, edit and copy. Edits go
// nowhere else.
#include <QDialog>

class QPushButton;
class TextBox;
class Ui;
struct Preferences;

class TempWindow : public QDialog {
    Q_OBJECT
public:
    // The page text in the reader's display font (face, size, bold, italic).
    TempWindow(const QString& pageText, const Preferences& preferences, Ui& ui,
               QWidget* parent = nullptr);

protected:
    // Enter in the text presses the default button "&Copy", as in every dialog; Ctrl+Enter is
    // the line break.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copySelection();
    void selectAll();

    Ui& m_ui;
    TextBox* m_text;
    QPushButton* m_close;
    QPushButton* m_copy;
    QPushButton* m_selectAll;
};
