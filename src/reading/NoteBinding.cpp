#include "reading/NoteBinding.h"

#include "book/BookError.h"
#include "platform/Ui.h"

namespace {
const QString OneSpace = QStringLiteral(" ");

QString errorText(const std::exception& e) {
    if (const auto* book = dynamic_cast<const BookError*>(&e))
        return book->description();
    return QString::fromStdString(e.what());
}

QString notSavedMessage(const QString& reason) {
    return NoteBinding::tr("Your note could not be saved:\r\n\r\n") + reason;
}
} // namespace

NoteBinding::NoteBinding(Recordset& book, Ui& ui, QObject* parent)
    : QObject(parent), m_book(book), m_ui(ui) {
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { writeEdited(Telling::OncePerFailure); });
    m_retryTimer.setInterval(RetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &NoteBinding::retryKept);
}

void NoteBinding::edit(const QString& text) {
    m_text = text;
    m_dirty = true;
    m_saveTimer.start();
}

void NoteBinding::boxLeft() {
    applySingleSpaceRule();
    // A message box that tells of a failure takes the focus from the box too: that second
    // leave stays silent.
    writeEdited(Telling::OncePerFailure);
}

void NoteBinding::applySingleSpaceRule() {
    if (editable() && m_text.isEmpty()) {
        edit(OneSpace);
        emit textReplaced(m_text);
    }
}

void NoteBinding::replaceText(const QString& text) {
    m_text = text;
    emit textReplaced(m_text);
}

void NoteBinding::followCurrentRecord() {
    std::optional<Recordset::Bookmark> record;
    QString note;
    try {
        if (m_book.hasCurrent()) {
            record = m_book.bookmark();
            note = m_book.field(QStringLiteral("note")).toString();
        }
    } catch (const std::exception& e) {
        // The record cannot be read: show no note rather than a wrong one.
        record.reset();
        note.clear();
        m_ui.message(errorText(e), MsgIcon::None);
    }
    // Still the same record: keep what the reader is typing, and the caret where it is.
    if (record && record == m_record && (m_dirty || note == m_loaded))
        return;
    const auto kept = record ? m_kept.constFind(*record) : m_kept.cend();
    const bool wasEditable = editable();
    if (record != m_record)
        m_failureTold = false;
    m_record = record;
    m_loaded = note;
    m_dirty = kept != m_kept.cend();
    replaceText(m_dirty ? *kept : note);
    // Without a current record there is nothing to write a note to.
    if (editable() != wasEditable)
        emit editableChanged(editable());
}

void NoteBinding::store(Recordset::Bookmark record, const QString& note) {
    m_book.setNote(record, note);
    m_failureTold = false;
    if (!m_kept.isEmpty())
        QTimer::singleShot(0, this, &NoteBinding::retryKept);
}

void NoteBinding::tellFailure(const QString& reason, Telling telling) {
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
    if (telling == Telling::OncePerFailure && m_failureTold)
        return;
    m_failureTold = true;
    m_ui.message(notSavedMessage(reason), MsgIcon::Exclamation);
}

void NoteBinding::retryKept() {
    if (m_dirty && m_record && m_kept.contains(*m_record) && !writeEdited(Telling::OncePerFailure))
        return; // still refused: the others wait for the next try
    writeKept();
    if (m_kept.isEmpty())
        m_retryTimer.stop();
}

bool NoteBinding::writeEdited() {
    return writeEdited(Telling::Always);
}

bool NoteBinding::writeEdited(Telling telling) {
    m_saveTimer.stop();
    if (!m_dirty)
        return true;
    if (!m_record) {
        m_dirty = false;
        return true;
    }
    if (m_text.isEmpty())
        replaceText(OneSpace); // a cleared note is stored as one space, however the box was left
    if (m_text == m_loaded) {
        m_dirty = false;
        m_kept.remove(*m_record);
        return true;
    }
    try {
        if (!m_book.hasCurrent() || m_book.bookmark() != *m_record)
            return false;
        store(*m_record, m_text);
        m_kept.remove(*m_record);
        m_loaded = m_text;
        m_dirty = false;
        return true;
    } catch (const std::exception& e) {
        // Still pending: while the section stays (a redraw), the next leave and the end of the
        // run try again, and say so again if it fails; kept for when the section comes back.
        m_kept.insert(*m_record, m_text);
        tellFailure(errorText(e), telling);
        return false;
    }
}

QString NoteBinding::writeKept() {
    QString failure;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (m_record && it.key() == *m_record) {
            ++it;
            continue;
        }
        try {
            m_book.setNote(it.key(), it.value());
            it = m_kept.erase(it);
        } catch (const std::exception& e) {
            // The book refuses writes now (locked, read-only): the other notes would wait for
            // the same lock in turn, and the window with them.
            failure = errorText(e);
            break;
        }
    }
    return failure;
}

bool NoteBinding::writeAll() {
    const bool written = writeEdited();
    if (m_kept.isEmpty())
        return written;
    const QString failure = writeKept();
    if (m_kept.isEmpty())
        m_retryTimer.stop();
    if (written && !failure.isEmpty())
        m_ui.message(notSavedMessage(failure), MsgIcon::Exclamation);
    return written && failure.isEmpty();
}
