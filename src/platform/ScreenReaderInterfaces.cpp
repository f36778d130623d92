#include "platform/ScreenReaderInterfaces.h"

#include "platform/ProgramName.h"

#include <QAbstractItemView>
#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
// Qt's own text for the action, translated by Qt's own catalogue.
const char* const QtContext = "QComboBox";
const char* const QtOpenPopup = "Open the combo box selection popup";

class ProgramAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override {
        // The application's own name is the settings store's; a reader hears the program's.
        if (t == QAccessible::Name)
            return ProgramName;
        return QAccessibleApplication::text(t);
    }
};

// A combo box as Qt presents it (its popup list and, when editable, its text field as
// children; opening the list as its action), named by its accessible name or its label.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            // The widget's name, else its buddy label's; a box nothing names says its value.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? value() : name;
        }
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->object() == box()->view())
            return 0;
        if (child && box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (box()->isEditable() &&
            box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QCoreApplication::translate(QtContext, QtOpenPopup);
        return QString();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString value() const {
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    }
};

QAccessibleInterface* screenReaderInterface(const QString& className, QObject* object) {
    if (object == qApp)
        return new ProgramAccessible;
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new NamedComboBoxAccessible(box);
    return nullptr;
}

} // namespace

void installScreenReaderInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(screenReaderInterface);
        return true;
    }();
    (void)installed;
}
