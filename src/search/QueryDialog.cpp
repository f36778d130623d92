/*
 * Collects search terms and their AND/OR joins, turns them into a query statement and hands it to
 * the reading session. The constructor fills the boxes from the terms the session remembers, and
 * closeEvent writes them back through keepTerms, so a later dialog starts with the same texts. OK
 * runs applyQuery, which gets its text from statement and closes the dialog only on success. When
 * another window of the program becomes active, the dialog does not raise itself but emits
 * reopenRequested and leaves the replacement to its owner.
 */
#include "search/QueryDialog.h"

#include "platform/CenterForm.h"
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
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Builds object names with an index in brackets: indexed("cboAndOr", 2) gives "cboAndOr(2)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
} // namespace

QueryDialog::QueryDialog(ReadingSession& session, Ui& ui, QWidget* parent)
    : QDialog(parent, fixedDialogFlags()), m_session(session), m_ui(ui) {
    setObjectName("frmQuery");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Query to view only certain paragraphs"));

    auto* frame = new QGroupBox(tr("Enter text(s) to search for"), this);
    frame->setObjectName("famQuery");
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < TermCount; ++k) {
        m_terms[k] = new QLineEdit(frame);
        m_terms[k]->setObjectName(indexed("txtQuery", k));
        m_terms[k]->setAccessibleName(tr("Term %1").arg(k + 1));
        m_terms[k]->installEventFilter(this);
        grid->addWidget(m_terms[k], k, 1);
    }
    // The join of a row stands to the left of its term; the first row has none.
    for (int k = 0; k < TermCount - 1; ++k) {
        // Join k sits in grid row k + 1 and links terms k and k + 1: m_joins[0] is beside the
        // second term. That is why there is one join fewer than there are terms.
        m_joins[k] = new QComboBox(frame);
        m_joins[k]->setObjectName(indexed("cboAndOr", k));
        // The items are the operators of the query statement itself: never translated.
        m_joins[k]->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
        m_joins[k]->setAccessibleName(tr("Join of terms %1 and %2").arg(k + 1).arg(k + 2));
        grid->addWidget(m_joins[k], k + 1, 0);
    }
    auto* ok = new QPushButton(tr("&OK"), frame);
    auto* clear = new QPushButton(tr("Clear &Form"), frame);
    auto* cancel = new QPushButton(tr("&Cancel"), frame);
    QPushButton* const buttons[] = {ok, clear, cancel};
    auto* buttonColumn = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setObjectName(indexed("cmdQuery", i));
        buttons[i]->setMinimumWidth(captionWidth(buttons[i])); // never narrower than the caption
        buttonColumn->addWidget(buttons[i]);
    }
    connect(ok, &QPushButton::clicked, this, &QueryDialog::applyQuery);
    connect(clear, &QPushButton::clicked, this, &QueryDialog::clearForm);
    connect(cancel, &QPushButton::clicked, this, &QueryDialog::reject);
    // Enter presses the focused button, elsewhere this one.
    ok->setDefault(true);
    buttonColumn->addStretch();
    // The buttons span all the term rows in column 2; the check box takes the row below, across
    // all three columns.
    grid->addLayout(buttonColumn, 0, 2, TermCount, 1);
    m_listHeaders = new QCheckBox(tr("View results in a header index (Like a list)"), frame);
    m_listHeaders->setObjectName("chkHeader");
    grid->addWidget(m_listHeaders, TermCount, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);

    // Tab: each term, then the join of the next row; the buttons; the check box.
    QWidget* previous = nullptr;
    // setTabOrder links just two widgets at a time, so the lambda remembers the last one and ties
    // the next to it. The first call only records its widget.
    auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int k = 0; k < TermCount; ++k) {
        chain(m_terms[k]);
        if (k < TermCount - 1)
            chain(m_joins[k]);
    }
    for (QPushButton* button : buttons)
        chain(button);
    chain(m_listHeaders);

    fixDialogSizeTwips(this, 6300, 4350);
    CenterForm(this);
    // A new dialog starts with every join at "AND", unlike clearForm, which sets them to "OR".
    for (QComboBox* join : m_joins)
        join->setCurrentIndex(0);
    // value() gives an empty text for an index that is not there, so a shorter list of remembered
    // terms leaves the remaining boxes empty.
    for (int k = 0; k < TermCount; ++k)
        m_terms[k]->setText(m_session.queryTerms().value(k));
    m_terms[0]->setFocus();
    // closeEvent sets m_closed while the dialog is still visible, so a change of active window
    // during closing does not ask for a new dialog.
    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        if (isVisible() && !m_closed)
            emit reopenRequested();
    });
}

// The terms are kept however the dialog closes.
void QueryDialog::keepTerms() {
    // The terms are stored once per dialog; a second close event changes nothing in the session.
    if (m_closed)
        return;
    m_closed = true;
    QStringList terms;
    for (const QLineEdit* box : m_terms)
        terms << box->text();
    m_session.setQueryTerms(terms);
}

void QueryDialog::closeEvent(QCloseEvent* event) {
    keepTerms();
    event->accept();
}

// Esc and "&Cancel": closes, and the main window comes back to the front.
void QueryDialog::reject() {
    // Closing only schedules the deletion for the event loop, so parentWidget() can still be asked
    // afterwards. The parent is raised last, once this dialog is out of the way.
    close();
    if (parentWidget())
        bringToFront(parentWidget());
}

bool QueryDialog::eventFilter(QObject* watched, QEvent* event) {
    // Entering a term box selects its whole text, so typing replaces it. The box is the timer's
    // context object: if it is destroyed before the timer fires, the lambda does not run.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the box's own focus handling, which may place the caret.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Only the form changes here. The session keeps its earlier terms until the dialog closes and
// keepTerms stores the emptied boxes.
void QueryDialog::clearForm() {
    for (QLineEdit* box : m_terms)
        box->clear();
    for (QComboBox* join : m_joins)
        join->setCurrentIndex(1);
}

QString QueryDialog::statement() {
    if (m_terms[0]->text().isEmpty()) {
        m_ui.message(tr("Please enter some text to look for in at least the first text box."),
                     MsgIcon::Information);
        m_terms[0]->setFocus();
        return QString();
    }
    // joins[k] belongs between terms[k] and terms[k + 1]. Only the first term is required; later
    // empty ones are passed on in their places, so the two arrays stay aligned.
    QString terms[TermCount];
    QString joins[TermCount - 1];
    for (int k = 0; k < TermCount; ++k)
        terms[k] = m_terms[k]->text();
    for (int k = 0; k < TermCount - 1; ++k)
        joins[k] = m_joins[k]->currentText();
    return queryStatement(terms, joins);
}

void QueryDialog::applyQuery() {
    const QString query = statement();
    if (query.isEmpty())
        return;
    // The dialog may be destroyed while the session applies the query. The QPointer then turns
    // null, and close() is not called on a deleted object.
    QPointer<QueryDialog> self(this);
    const QueryReport report =
        m_listHeaders->isChecked() ? QueryReport::Headers : QueryReport::Count;
    // A failed query leaves the dialog open with its terms, joins and check box as they were.
    if (m_session.applyQuery(query, m_terms[0]->text(), report) && self)
        close();
}
