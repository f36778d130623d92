/*
 * Lets the reader enter up to seven terms with AND/OR joins and applies them as a query to the
 * reading session. showQuery keeps one dialog at a time in theQuery; Form_Load fills it from the
 * session's remembered terms and Form_Unload stores them again at closing. The buttons and Esc go
 * through cmdQuery_Click, whose OK branch builds the statement with MakeSQLString and applies it
 * in DisplaySQLResults. When another window of the program becomes active, the dialog replaces
 * itself with a new one.
 */
#include "search/frmQuery.h"

#include "app/CenterForm.h"
#include "platform/DialogFrame.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"
#include "reading/SearchText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Becomes null when the dialog it points to is deleted, so it never has to be reset by hand.
QPointer<frmQuery> theQuery;

// Gives each member of a control array its own object name, such as "txtQuery(3)" for index 3.
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
} // namespace

frmQuery* frmQuery::instance() {
    return theQuery.data();
}

frmQuery* frmQuery::showQuery(ReadingSession& session, QWidget* parent) {
    // A closed dialog lives on until the event loop deletes it; the visibility check keeps it from
    // being shown again.
    if (!theQuery || !theQuery->isVisible())
        theQuery = new frmQuery(session, parent);
    bringToFront(theQuery);
    return theQuery;
}

frmQuery::frmQuery(ReadingSession& session, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session) {
    setObjectName("frmQuery");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Query to view only certain paragraphs");

    famQuery = new QGroupBox("Enter text(s) to search for", this);
    famQuery->setObjectName("famQuery");
    auto* grid = new QGridLayout(famQuery);
    for (int k = 0; k < 7; ++k) {
        txtQuery[k] = new QLineEdit(famQuery);
        txtQuery[k]->setObjectName(indexed("txtQuery", k));
        txtQuery[k]->installEventFilter(this);
        grid->addWidget(txtQuery[k], k, 1);
    }
    // Six joins serve seven terms: cboAndOr[k] stands in row k + 1, between terms k and k + 1, and
    // row 0 has none.
    for (int k = 0; k < 6; ++k) {
        cboAndOr[k] = new QComboBox(famQuery);
        cboAndOr[k]->setObjectName(indexed("cboAndOr", k));
        cboAndOr[k]->addItems({"AND", "OR"});
        grid->addWidget(cboAndOr[k], k + 1, 0);
    }
    const char* const captions[3] = {"&OK", "Clear &Form", "&Cancel"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cmdQuery[i] = new QPushButton(captions[i], famQuery);
        cmdQuery[i]->setObjectName(indexed("cmdQuery", i));
        // The button's position is its command number: 0 applies, 1 clears and 2 cancels.
        // Reordering the captions would change what each button does.
        connect(cmdQuery[i], &QPushButton::clicked, this, [this, i] { cmdQuery_Click(i); });
        buttons->addWidget(cmdQuery[i]);
    }
    // Enter presses the focused button, elsewhere this one.
    cmdQuery[0]->setDefault(true);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 7, 1);
    chkHeader = new QCheckBox("View results in a header index (Like a list)", famQuery);
    chkHeader->setObjectName("chkHeader");
    grid->addWidget(chkHeader, 7, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(famQuery);

    QWidget* previous = nullptr;
    // Links each widget to the one before it, giving the Tab order term 0, join 0, term 1 and so
    // on to term 6, then the buttons and the check box.
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int k = 0; k < 7; ++k) {
        chain(txtQuery[k]);
        if (k < 6)
            chain(cboAndOr[k]);
    }
    for (QPushButton* button : cmdQuery)
        chain(button);
    chain(chkHeader);

    fixDialogSizeTwips(this, 6300, 4350);
    // Loading comes after the size is fixed, because Form_Load centres the window.
    Form_Load();
    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront,
                                  [this] { Form_Deactivate(); });
}

void frmQuery::Form_Load() {
    CenterForm(this);
    for (QComboBox* combo : cboAndOr)
        combo->setCurrentIndex(0);
    // An index past the end of the remembered terms yields an empty text, so the first opening
    // needs no special case.
    for (int k = 0; k < 7; ++k)
        txtQuery[k]->setText(m_session.queryTerms().value(k));
    txtQuery[0]->setFocus();
}

void frmQuery::Form_Unload() {
    // Only the first call stores the terms. The flag also tells Form_Deactivate that closing has
    // begun.
    if (m_unloaded)
        return;
    m_unloaded = true;
    QStringList terms;
    for (const QLineEdit* box : txtQuery)
        terms << box->text();
    m_session.setQueryTerms(terms);
}

void frmQuery::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

// Esc: the cancel button.
void frmQuery::reject() {
    cmdQuery_Click(2);
}

void frmQuery::Form_Deactivate() {
    // Closing can itself activate another window; without this check that would open a new dialog
    // in place of the one being closed.
    if (!isVisible() || m_unloaded)
        return;
    // Unload and load again: the terms survive, the And/Or choices and chkHeader start afresh.
    close();
    // close() has already stored the terms through closeEvent, so the new dialog's Form_Load finds
    // them. This object is deleted later by the event loop, which is why m_session and
    // parentWidget() can still be used here.
    theQuery = new frmQuery(m_session, parentWidget());
    bringToFront(theQuery);
}

bool frmQuery::eventFilter(QObject* watched, QEvent* event) {
    // The whole text is selected on entry, so typing replaces the old term. Tying the timer to the
    // box cancels the call if the box is destroyed first.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the box's own focus handling, which may place the caret.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmQuery::cmdQuery_Click(int index) {
    switch (index) {
    case 0:
        DisplaySQLResults();
        break;
    case 1:
        for (QLineEdit* box : txtQuery)
            box->clear();
        // Index 1 is "OR", whereas a newly loaded form starts at index 0, "AND".
        for (QComboBox* combo : cboAndOr)
            combo->setCurrentIndex(1);
        break;
    case 2:
        // The dialog closes before its parent is raised, and it still exists at that point because
        // its deletion is deferred.
        close();
        if (parentWidget())
            bringToFront(parentWidget());
        break;
    default:
        break;
    }
}

QString frmQuery::MakeSQLString() {
    // An empty return value tells DisplaySQLResults to stop; the reader has been told why and the
    // focus is back in the first box.
    if (txtQuery[0]->text().isEmpty()) {
        ui().message("Please enter some text to look for in at least the first text box.",
                     MsgIcon::Information);
        txtQuery[0]->setFocus();
        return QString();
    }
    // Empty later terms keep their places, so andOr[k] still lies between terms[k] and terms[k +
    // 1].
    QString terms[7];
    QString andOr[6];
    for (int k = 0; k < 7; ++k)
        terms[k] = txtQuery[k]->text();
    for (int k = 0; k < 6; ++k)
        andOr[k] = cboAndOr[k]->currentText();
    return queryStatement(terms, andOr);
}

void frmQuery::DisplaySQLResults() {
    const QString statement = MakeSQLString();
    if (statement.isEmpty())
        return;
    // Guards against the dialog being deleted while the query is applied, since close() would then
    // run on a dead object.
    QPointer<frmQuery> self(this);
    const QueryReport report = chkHeader->isChecked() ? QueryReport::Headers : QueryReport::Count;
    // If the query is not applied, the dialog stays as it is and the reader can change the terms.
    if (m_session.applyQuery(statement, txtQuery[0]->text(), report) && self)
        close();
}
