/*
 * A start derives a socket name from the home folder and the canonical book path, asks there for a
 * running program, and listens there itself when none is found. A lock file makes asking and
 * listening one step among simultaneous starts. The outcome kept from this decides whether the
 * start ends with a message or goes on. While listening, a valid request becomes a signal, which
 * raiseOnRequest ties to the window.
 */
#include "app/SingleInstance.h"

#include "app/ExclusiveFileLock.h"
#include "app/LocalSocket.h"
#include "platform/ProgramName.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>

const QByteArray SingleInstance::RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray SingleInstance::RaisedAnswer = QByteArrayLiteral("raised\n");

namespace {
// Used on both sides: how long a start waits for its answer, and how long the running program
// keeps a connection open.
constexpr int AnswerTimeoutMs = 5000;
// Two starts at once: the second waits while the first claims the book.
constexpr int ClaimTimeoutMs = 10000;
constexpr qint64 LongestRequest = 64;

// Where the socket lives: the user's own runtime folder (no other user can reach into it or take
// the name first).
QString socketFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

SingleInstance::SingleInstance(const QString& bookPath)
    : m_bookPath(bookPath.isEmpty() ? QString() : QFileInfo(bookPath).canonicalFilePath()) {
    // No such book: start-up says so.
    if (!m_bookPath.isEmpty())
        claim(serverName(m_bookPath, QDir::homePath()));
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& canonicalBookPath, const QString& userHome) {
    // The newline keeps the two parts apart, so "/a" with "b/c" and "/ab" with "/c" cannot run
    // together into one key. Half of the 64 hex digits are kept, which makes every name 41
    // characters long, however long the book's path is.
    const QByteArray key = (userHome + QChar('\n') + canonicalBookPath).toUtf8();
    const QString name =
        QStringLiteral("orrindel-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    const QString folder = socketFolder();
    // Without a runtime folder the name stays bare, and claim() then puts the lock file in the
    // temporary folder.
    return folder.isEmpty() ? name : folder + QChar('/') + name;
}

void SingleInstance::claim(const QString& name) {
    const QString lockPath = QFileInfo(name).isAbsolute() ? name + QStringLiteral(".lock")
                                                          : QDir::temp().filePath(name + ".lock");
    // Without the lock (a folder that takes no file), the worst is two programs as before.
    const ExclusiveFileLock lock(lockPath, ClaimTimeoutMs);
    // The lock is held until this method returns. If it were released between asking and
    // listening, two starts could both find nobody and both go on to listen.
    m_outcome = askRunningProgram(name);
    if (m_outcome == Outcome::Running && !listen(name)) {
        m_outcome = Outcome::Unguarded;
        std::fputs(tr("%1 could not make its socket %2: %3. A second start on this book will "
                      "not find this program.\n")
                       .arg(ProgramName, name, m_server ? m_server->errorString() : QString())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        // Dropped only now, because the message above still reads the listener's error text.
        m_server.reset();
    }
}

// Running when nobody has the book.
SingleInstance::Outcome SingleInstance::askRunningProgram(const QString& name) const {
    const std::optional<QByteArray> answer =
        askLocalSocket(name, RaiseRequest, AnswerTimeoutMs, LongestRequest);
    if (!answer)
        return Outcome::Running;
    // Anything but the exact answer, an empty one included, counts as a program that has the book
    // but does not answer.
    return *answer == RaisedAnswer ? Outcome::Raised : Outcome::NotAnswering;
}

bool SingleInstance::listen(const QString& name) {
    m_server = std::make_unique<LocalListener>();
    if (!m_server->listen(name))
        return false;
    connect(m_server.get(), &LocalListener::connected, this, &SingleInstance::serve);
    return true;
}

void SingleInstance::serve(LocalConnection* connection) {
    if (!connection->peerIsThisUser()) {
        connection->close();
        return;
    }
    // A peer that says nothing, or something else, is not kept.
    QTimer::singleShot(AnswerTimeoutMs, connection, [connection] { connection->close(); });
    // A request may arrive in pieces, so each arrival looks at everything received so far: "rai"
    // waits, and "raise\n" is acted on.
    connect(connection, &LocalConnection::receivedMore, this, [this, connection] {
        const QByteArray& request = connection->received();
        const qsizetype end = request.indexOf('\n');
        if (end < 0) {
            // Without a newline, 64 bytes still wait for more and 65 close the connection.
            if (request.size() > LongestRequest)
                connection->close();
            return;
        }
        // The comparison includes the newline, and bytes after it are ignored.
        if (request.left(end + 1) != RaiseRequest) {
            connection->close();
            return;
        }
        // The window's handler runs inside this emit, so the answer leaves only after the window
        // has been asked forward.
        emit raiseRequested();
        connection->answerAndClose(RaisedAnswer);
    });
}

QString SingleInstance::message() const {
    const QString book = QDir::toNativeSeparators(m_bookPath);
    switch (m_outcome) {
    case Outcome::Raised:
        return tr("%1 already has the book %2 open: its window has been brought to the front.\n")
            .arg(ProgramName, book);
    case Outcome::NotAnswering:
        return tr("%1 already has the book %2 open, but does not answer: this start ends.\n")
            .arg(ProgramName, book);
    case Outcome::Running:
    case Outcome::Unguarded:
        break;
    }
    return QString();
}

bool SingleInstance::endsThisStart() const {
    return m_outcome == Outcome::Raised || m_outcome == Outcome::NotAnswering;
}

int SingleInstance::endThisStart() const {
    const bool raised = m_outcome == Outcome::Raised;
    std::fputs(message().toLocal8Bit().constData(), raised ? stdout : stderr);
    return raised ? 0 : 1;
}

void SingleInstance::raiseOnRequest(QWidget* window, const QString& openedBook) {
    // An empty path tells a start that had no book from one whose socket failed; the latter keeps
    // its path and is not claimed again.
    if (m_outcome == Outcome::Unguarded && m_bookPath.isEmpty() && !openedBook.isEmpty()) {
        m_bookPath = QFileInfo(openedBook).canonicalFilePath();
        if (!m_bookPath.isEmpty())
            claim(serverName(m_bookPath, QDir::homePath()));
        // Another start that made the same copy at the same moment runs on too: it is too
        // late to end this one.
        if (m_outcome != Outcome::Running)
            m_outcome = Outcome::Unguarded;
    }
    connect(this, &SingleInstance::raiseRequested, window,
            [window] { bringProgramWindowToFront(window); });
}

void bringProgramWindowToFront(QWidget* window) {
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    bringToFront(window);
    // The box comes after the window, so that it ends up in front of it.
    if (QWidget* box = QApplication::activeModalWidget())
        bringToFront(box);
}
