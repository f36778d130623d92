// The Qt Ui's question with answers of its own: one button each, Return for the default,
// Escape and the close box only where an answer is given for them, the default when nobody is
// there to answer.
#include "TestEnv.h"

#include "platform/Ui.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// An answer is known by its index here: 0 is Alpha, 1 Beta, 2 Gamma. The ampersand marks the
// access key.
const QStringList Answers = {"&Alpha", "&Beta", "&Gamma"};

// Compares the full text, ampersand included, and gives nullptr when no button matches.
QPushButton* buttonOf(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}
} // namespace

class QuestionBoxTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void unattendedGivesTheDefault();
};

// The default is Beta, index 1, in each row. An escapeAnswer of 2 differs from it, so Return and
// Escape cannot be mistaken for each other; -1 means no escape answer.
void QuestionBoxTest::answers_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("escapeAnswer");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Return: the default") << "Return" << 2 << 1;
    QTest::newRow("Escape: the escape answer") << "Escape" << 2 << 2;
    QTest::newRow("a click on an answer") << "click Alpha" << 2 << 0;
    QTest::newRow("the access key of an answer") << "alt+g" << -1 << 2;
    // Without an escape answer Escape leaves the question open, and so does the close box.
    QTest::newRow("Escape and close refused without an escape answer") << "Escape close" << -1 << 0;
}

void QuestionBoxTest::answers() {
    QFETCH(QString, input);
    QFETCH(int, escapeAnswer);
    QFETCH(int, chosen);
    QStringList shown;
    bool stayedOpen = false;
    // Must be in place before choose, which blocks until the box is answered; the keys and clicks
    // are sent from inside that call.
    const ModalWatch question = whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            shown << button->text();
        QCOMPARE(box->defaultButton(), buttonOf(box, "&Beta"));
        if (input == "Return")
            QTest::keyClick(box, Qt::Key_Return);
        else if (input == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (input == "click Alpha")
            buttonOf(box, "&Alpha")->click();
        else if (input == "alt+g")
            QTest::keyClick(box, Qt::Key_G, Qt::AltModifier);
        else {
            // Both ways out are tried and the box must still be visible. Only then is Alpha
            // clicked, which lets choose return, hence the 0 in this row.
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            stayedOpen = box->isVisible();
            buttonOf(box, "&Alpha")->click();
        }
    });
    QCOMPARE(realUi().choose("Which?", MsgIcon::Question, Answers, 1, escapeAnswer), chosen);
    // The same texts in the same order, and no button beyond them.
    QCOMPARE(shown, Answers);
    if (input.contains("close"))
        QVERIFY(stayedOpen);
}

void QuestionBoxTest::unattendedGivesTheDefault() {
    bool boxShown = false;
    const ModalWatch none(
        [&](QWidget* modal) {
            // Reached only if a box does appear; closing it lets choose return, so the test can
            // fail instead of hanging.
            boxShown = true;
            modal->close();
        },
        false);
    // Stays alive until the test ends, so the question below is asked while it is in force.
    const UnattendedMessages unattended(realUi());
    // The default is 2 and the escape answer 0, so a result of 2 cannot come from the question
    // being treated as escaped.
    QCOMPARE(realUi().choose("Nobody answers", MsgIcon::Question, Answers, 2, 0), 2);
    QVERIFY(!boxShown);
}

ORRINDEL_TEST_MAIN(QuestionBoxTest)
#include "test_questionbox.moc"
