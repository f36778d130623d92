#pragma once
// The main window's controls and menu items, found by the names the program gives them:
// txtMain(main), cmdFind(main, 2), mnuPara(main, 10). A control is looked for in the window
// itself, never in a dialog it opened (the query dialog has a "cmdQuery(0)" of its own).
#include "OpenWindow.h"
#include "StartedProgram.h"
#include "mainwindow/DataControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NotePane.h"
#include "mainwindow/PageScrollBar.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

inline MainWindow* windowOf(MainWindow* window) {
    return window;
}
inline MainWindow* windowOf(const MainWindow& window) {
    return const_cast<MainWindow*>(&window);
}
inline MainWindow* windowOf(const StartedProgram& program) {
    return program.get();
}

template <typename T, typename W> T* mainControl(const W& window, const QString& name) {
    return child<T>(windowOf(window)->centralWidget(), name);
}

template <typename W> QAction* mainMenuItem(const W& window, const char* name, int index) {
    return child<QAction>(windowOf(window), name, index);
}

#define ORRINDEL_MAIN_CONTROL(Type, name)                                                          \
    template <typename W> Type* name(const W& window) {                                            \
        return mainControl<Type>(window, QStringLiteral(#name));                                   \
    }
#define ORRINDEL_MAIN_CONTROL_ARRAY(Type, name)                                                    \
    template <typename W> Type* name(const W& window, int index) {                                 \
        return mainControl<Type>(window, indexedName(#name, index));                               \
    }
#define ORRINDEL_MAIN_MENU(name)                                                                   \
    template <typename W> QAction* name(const W& window, int index) {                              \
        return mainMenuItem(window, #name, index);                                                 \
    }

ORRINDEL_MAIN_CONTROL(NotePane, famHidden)
ORRINDEL_MAIN_CONTROL(TextBox, txtMain)
ORRINDEL_MAIN_CONTROL(NoteBar, cmdBar)
ORRINDEL_MAIN_CONTROL(TextBox, txtNote)
ORRINDEL_MAIN_CONTROL(QGroupBox, famTextToLookFor)
ORRINDEL_MAIN_CONTROL(QLineEdit, txtFind)
ORRINDEL_MAIN_CONTROL_ARRAY(QRadioButton, optFind)
ORRINDEL_MAIN_CONTROL_ARRAY(QPushButton, cmdFind)
ORRINDEL_MAIN_CONTROL(QGroupBox, famMove)
ORRINDEL_MAIN_CONTROL(DataControl, datMain)
ORRINDEL_MAIN_CONTROL(PageScrollBar, hsbMain)
ORRINDEL_MAIN_CONTROL(QGroupBox, famQuery)
ORRINDEL_MAIN_CONTROL_ARRAY(QPushButton, cmdQuery)
ORRINDEL_MAIN_CONTROL(QGroupBox, famGoTo)
ORRINDEL_MAIN_CONTROL(QComboBox, cmbGoto)
ORRINDEL_MAIN_CONTROL(QPushButton, cmdGoTo)
ORRINDEL_MAIN_CONTROL(QPushButton, cmdLocate)
ORRINDEL_MAIN_MENU(mnuFile)
ORRINDEL_MAIN_MENU(mnuEdit)
ORRINDEL_MAIN_MENU(mnuView)
ORRINDEL_MAIN_MENU(mnuPara)
ORRINDEL_MAIN_MENU(mnuFont)
ORRINDEL_MAIN_MENU(mnuTools)
ORRINDEL_MAIN_MENU(mnuBookMark)
ORRINDEL_MAIN_MENU(mnuHelp)

#undef ORRINDEL_MAIN_CONTROL
#undef ORRINDEL_MAIN_CONTROL_ARRAY
#undef ORRINDEL_MAIN_MENU

// Opens a window as the reader does, by the main window's button or menu item named `opener`,
// and waits until it is shown; nullptr when no window of that name opened.
inline QWidget* openAsReaderDoes(MainWindow* main, const QString& opener, const QString& name) {
    if (auto* button = main->centralWidget()->findChild<QPushButton*>(opener))
        button->click();
    else
        action(main, opener)->trigger();
    QWidget* opened = openWindow(main, name);
    return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
}
