/*
 * Shows a fixed list of versions and hands back the text of the one picked. The constructor takes
 * the versions over and adds one list row for each in the same order, so a row number is also an
 * index into m_versions; showChosen() and restoreChosen() depend on that. The window writes
 * nothing itself: restoreRequested carries the text out, and the receiver decides whether to close
 * the window.
 */
#include "notes/NoteHistoryWindow.h"

#include "platform/DialogFrame.h"
#include "platform/WindowActivation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int OpeningLength = 60;

QString openingWords(const QString& text) {
    QString line = text.simplified(); // line breaks and runs of blanks as one blank
    if (line.size() > OpeningLength) {
        // Lengths are in UTF-16 units. A line of 75 becomes 60 plus the dots, 63 in all; if the
        // cut falls inside a surrogate pair, the left half goes too, giving 62.
        line.truncate(OpeningLength);
        if (line.back().isHighSurrogate())
            line.chop(1);
        line += QStringLiteral("...");
    }
    return line;
}
} // namespace

NoteHistoryWindow::NoteHistoryWindow(std::vector<NoteVersion> versions, QWidget* parent)
    : QDialog(parent), m_versions(std::move(versions)) {
    setObjectName("frmNoteHistory");
    // close() deletes the window, so whoever holds it needs a pointer that notices, such as
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Note History"));
    markProgramWindow(this);

    // Asks the member, as the parameter has already been moved from.
    const bool none = m_versions.empty();
    auto* intro = new QLabel(none ? tr("This section's note has no earlier version.")
                                  : tr("Earlier &versions of this section's note, newest first:"),
                             this);
    intro->setObjectName("lblNoteHistory");
    m_list = new QListWidget(this);
    m_list->setObjectName("lstNoteVersions");
    m_list->setAccessibleName(tr("Earlier versions"));
    m_list->setAccessibleDescription(
        tr("When each version was written and its opening words; Enter restores the chosen one"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    intro->setBuddy(m_list);
    for (const NoteVersion& version : m_versions)
        m_list->addItem(versionLine(version));

    auto* textLabel = new QLabel(tr("&Text of the chosen version:"), this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("txtNoteVersion");
    m_text->setReadOnly(true);
    m_text->setAccessibleName(tr("Text of the chosen version"));
    m_text->setTabChangesFocus(true);
    textLabel->setBuddy(m_text);

    m_restore = new QPushButton(tr("&Restore"), this);
    m_restore->setObjectName("cmdRestore");
    m_restore->setDefault(true); // Enter
    m_restore->setEnabled(!none);
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName("cmdClose");
    connect(m_restore, &QPushButton::clicked, this, &NoteHistoryWindow::restoreChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close); // Esc too, as reject()
    connect(m_list, &QListWidget::currentRowChanged, this, &NoteHistoryWindow::showChosen);

    for (QPushButton* button : {m_restore, closeButton})
        button->setMinimumWidth(captionWidth(button));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(closeButton);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(intro);
    outer->addWidget(m_list, 2);
    outer->addWidget(textLabel);
    outer->addWidget(m_text, 3);
    outer->addLayout(buttons);
    resize(sizeHint().expandedTo(
        QSize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 24)));

    // Comes after the connection to currentRowChanged, so that choosing the first row also fills
    // the text box.
    if (!none)
        m_list->setCurrentRow(0);
    m_list->setFocus();
}

QString NoteHistoryWindow::versionLine(const NoteVersion& version) {
    const QString words = openingWords(version.text);
    return QLocale().toString(version.written, QLocale::ShortFormat) + QStringLiteral("  ") +
           (words.isEmpty() ? tr("(empty)") : words);
}

void NoteHistoryWindow::showChosen() {
    const int row = m_list->currentRow();
    // The row is -1 when nothing is chosen, which empties the text box.
    m_text->setPlainText(row >= 0 ? m_versions[size_t(row)].text : QString());
}

void NoteHistoryWindow::restoreChosen() {
    const int row = m_list->currentRow();
    // With an empty list the button is disabled, but this method is public and can still be called
    // directly.
    if (row < 0)
        return;
    emit restoreRequested(m_versions[size_t(row)].text);
}
