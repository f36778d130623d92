#pragma once
// The add dialog: a description for a bookmark on the main window's current section.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmAddBookMark : public QDialog {
    Q_OBJECT
public:
    explicit frmAddBookMark(QWidget* parent = nullptr);

    QGroupBox* famAddBookMark;
    QLineEdit* txtAddBookMark;
    QPushButton* cmdAddBookMark[2]; // 0 "&Ok", 1 "&Cancel"

    void cmdAddBookMark_Click(int index);
};
