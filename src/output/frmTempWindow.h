#pragma once
// The temporary window: a copy of the page that the reader may select, edit and copy. Edits go
// nowhere else. At most one exists.
#include <QDialog>

class QPushButton;
class TextBox;

class frmTempWindow : public QDialog {
    Q_OBJECT
public:
    explicit frmTempWindow(QWidget* parent = nullptr);

    // Centres the window, gives the text the reader's display font and copies the page into it.
    void ScreenSetup();
    void cmdTemp_Click(int index);

    TextBox* txtTempWindow;
    QPushButton* cmdTemp[3]; // 0 "Cl&ose", 1 "&Copy", 2 "Select &All"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
