/*
 * Turns typing into searches: each change of text or of the word choice restarts a pause timer,
 * whose end runs the search. That empties the result model first and then hands a request to the
 * search object, whose batches come back through the event loop, fill the model and refresh the
 * count label. The model keeps the text and accent setting of the last search, and opening a
 * section or noticing a changed accent setting goes by those, not by the text box. Without a book
 * when the window is built there is no search object, and the list stays empty.
 */
#include "search/FindAllWindow.h"

#include "book/BookDatabase.h"
#include "platform/CenterForm.h"
#include "platform/Ui.h"
#include "platform/WindowActivation.h"
#include "reading/ReadingSession.h"
#include "reading/SearchText.h"
#include "search/FindAllResults.h"
#include "search/FindAllSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindAllWindow::FindAllWindow(ReadingSession& session, Ui& ui, QWidget* parent)
    : QDialog(parent), m_session(session), m_ui(ui) {
    setObjectName("frmFindAll");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Find All"));

    auto* label = new QLabel(tr("Find &what:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName("txtFindAll");
    m_text->setAccessibleName(tr("Text to find in every section"));
    label->setBuddy(m_text);
    m_wholeWord = new QRadioButton(tr("Whole Word"), this);
    m_wholeWord->setObjectName("optFindAll(0)");
    m_anyPart = new QRadioButton(tr("Any Part"), this);
    m_anyPart->setObjectName("optFindAll(1)");
    // Checked before the signals are connected, so building the window starts no pause.
    m_anyPart->setChecked(true);

    m_results = new FindAllResults(this);
    m_list = new QListView(this);
    m_list->setObjectName("lstFindAll");
    m_list->setAccessibleName(tr("Sections that hold the text"));
    m_list->setAccessibleDescription(
        tr("The page and the words around the text in each section; Enter shows the selected "
           "one"));
    m_list->setModel(m_results);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true); // one line each: no measuring of every row
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_count = new QLabel(this);
    m_count->setObjectName("lblFindAllCount");
    m_count->setAccessibleName(tr("Number of sections found"));
    auto* closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName("cmdFindAllClose");
    // Push buttons in a dialog are auto-default: Enter on a radio button would otherwise press
    // Close.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_text, 1);
    top->addWidget(m_wholeWord);
    top->addWidget(m_anyPart);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_count, 1);
    bottom->addWidget(closeButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(m_list, 1);
    outer->addLayout(bottom);
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 100, metrics.height() * 26);

    // Starting a running timer begins its interval again: keys at 0, 100 and 200 ms give one
    // search, at 350 ms.
    m_pause.setSingleShot(true);
    m_pause.setInterval(TypingPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &FindAllWindow::search);
    connect(m_text, &QLineEdit::textChanged, &m_pause, qOverload<>(&QTimer::start));
    // One button is enough: the two exclude each other, so any change of choice toggles this one.
    connect(m_wholeWord, &QRadioButton::toggled, &m_pause, qOverload<>(&QTimer::start));
    connect(m_list, &QListView::doubleClicked, this, &FindAllWindow::openSelected);
    // A query, or its end, changes the sections there are to list: searched again once the
    // record set holds them.
    connect(&m_session, &ReadingSession::queryModeChanged, this,
            [this] { QTimer::singleShot(0, this, &FindAllWindow::search); });
    // Both widgets send their keys through eventFilter() before handling them themselves.
    m_text->installEventFilter(this);
    m_list->installEventFilter(this);

    if (BookDatabase* book = m_session.database()) {
        m_search = new FindAllSearch(book->path(), this);
        connect(m_search, &FindAllSearch::found, this, &FindAllWindow::addFound);
        connect(m_search, &FindAllSearch::finished, this, &FindAllWindow::showCount);
        connect(m_search, &FindAllSearch::failed, this, [this](const QString& reason) {
            m_failure = reason;
            showCount();
        });
    }

    onOtherProgramWindowActivated(this, ActivationReaction::ReturnsToFront, [this] {
        if (!isVisible())
            return;
        bringToFront(this);
        m_ui.beep();
    });
    CenterForm(this);
}

// The search is a child object, so the base classes delete it after this body; its destructor
// interrupts a running statement and joins the thread.
FindAllWindow::~FindAllWindow() = default;

// Options' accent switch may have changed while another window was active: the list follows.
void FindAllWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    const BookDatabase* book = m_session.database();
    // This event comes on losing activation as well; isActiveWindow() lets only the gain through.
    // An empty text means there is no list to renew.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && book &&
        !m_results->text().isEmpty() && book->ignoresAccents() != m_results->ignoresAccents())
        search();
}

// QDialog's own handler calls reject(), which here calls close() again; accepting the event
// directly avoids that circle.
void FindAllWindow::closeEvent(QCloseEvent* event) {
    event->accept();
}

// Esc.
void FindAllWindow::reject() {
    close();
}

void FindAllWindow::focusSearchText() {
    m_text->setFocus();
    m_text->selectAll();
}

// Returning true ends a key's journey here, so Enter in the box or the list reaches neither the
// widget nor the dialog's default button handling.
bool FindAllWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_text || watched == m_list) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openSelected();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // From the text box the arrows walk the list, so typing and choosing need no Tab.
            if (watched == m_text) {
                // The copy passes through this filter again, now with the list as the watched
                // object, so it falls to the break and the list handles it. sendEvent() returns
                // only after that, so a local event is enough.
                QKeyEvent copy(key->type(), key->key(), key->modifiers());
                QCoreApplication::sendEvent(m_list, &copy);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindAllWindow::search() {
    // Called directly, as after an accent change, this also covers a pause still running, which
    // would otherwise repeat the search.
    m_pause.stop();
    m_failure.clear();
    // Trimmed before the blanks are added, so Whole Word has one on each side: "  light " becomes
    // " light ". An empty text stays empty rather than becoming two blanks.
    QString text = trimBlanks(m_text->text());
    if (m_wholeWord->isChecked() && !text.isEmpty())
        text = QLatin1Char(' ') + text + QLatin1Char(' ');
    BookDatabase* book = m_session.database();
    // Emptied before the new search starts. Batches of the older one still queued cannot slip in
    // between, as no event is delivered until this method returns, and by then their generation is
    // out of date.
    m_results->reset(book ? &book->sqlite() : nullptr, text, book && book->ignoresAccents());
    if (!m_search || text.isEmpty()) {
        // Without this, a search still running for the previous text would go on filling the
        // emptied list.
        if (m_search)
            m_search->cancel();
        m_count->clear();
        return;
    }
    FindAllRequest request;
    request.text = text;
    request.ignoreAccents = book->ignoresAccents();
    request.recordSource = m_session.book().recordSource();
    request.takeFilterOf(*book);
    m_search->start(request);
    // The search already counts as running, so the label shows "…" until the first batch.
    showCount();
}

void FindAllWindow::addFound(const QList<qint64>& rowids, const QStringList& lines) {
    // Only the batch that ends the emptiness selects the first line, so Enter works at once; later
    // batches leave the reader's choice alone.
    const bool wasEmpty = m_results->rowCount() == 0;
    m_results->append(rowids, lines);
    if (wasEmpty && m_results->rowCount() > 0)
        m_list->setCurrentIndex(m_results->index(0));
    showCount();
}

void FindAllWindow::showCount() {
    // A failure takes the place of the count, even when some sections were listed before it.
    if (!m_failure.isEmpty()) {
        m_count->setText(m_failure);
        return;
    }
    const int n = m_results->rowCount();
    const bool growing = m_search && m_search->running();
    QString text;
    if (n == 0)
        text = growing ? QString() : tr("No section holds the text");
    else if (n == 1)
        text = tr("1 section holds the text");
    else
        text = tr("%1 sections hold the text").arg(QLocale().toString(n));
    // While running, 50 sections read "50 sections hold the text…" and none reads just "…". The
    // search clears its running flag before it reports the end, so the last call drops the mark.
    if (growing)
        text += QStringLiteral("…");
    m_count->setText(text);
}

void FindAllWindow::openSelected() {
    const QModelIndex index = m_list->currentIndex();
    if (!index.isValid())
        return;
    // The text is the one this list was made for; the box may have changed since, with its pause
    // not yet over.
    m_session.goToFound(m_results->rowidAt(index.row()), m_results->text());
}
