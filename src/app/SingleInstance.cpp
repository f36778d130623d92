#include "app/SingleInstance.h"

#include "platform/ProgramName.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

const QByteArray SingleInstance::RaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray SingleInstance::RaisedAnswer = QByteArrayLiteral("raised\n");

namespace {
constexpr int AnswerTimeoutMs = 5000;
// Two starts at once: the second waits while the first claims the book.
constexpr int ClaimTimeoutMs = 10000;
constexpr qint64 LongestRequest = 64;

// Where the socket lives: the user's own runtime folder on Unix (no other user can reach into
// it or take the name first); pipes on Windows have a namespace of their own.
QString socketFolder() {
#ifdef Q_OS_UNIX
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#else
    return QString();
#endif
}

bool peerIsThisUser(const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == ::getuid();
#else
    Q_UNUSED(socket);
    return true; // the socket's access rights keep other users out
#endif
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
    const QByteArray key = (userHome + QChar('\n') + canonicalBookPath).toUtf8();
    const QString name =
        QStringLiteral("orrindel-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    const QString folder = socketFolder();
    return folder.isEmpty() ? name : folder + QChar('/') + name;
}

void SingleInstance::claim(const QString& name) {
    const QString lockPath = QFileInfo(name).isAbsolute() ? name + QStringLiteral(".lock")
                                                          : QDir::temp().filePath(name + ".lock");
    QLockFile lock(lockPath);
    // Without the lock (a folder that takes no file), the worst is two programs as before.
    lock.tryLock(ClaimTimeoutMs);
    m_outcome = askRunningProgram(name);
    if (m_outcome == Outcome::Running && !listen(name)) {
        m_outcome = Outcome::Unguarded;
        std::fputs(tr("%1 could not make its socket %2: %3. A second start on this book will "
                      "not find this program.\n")
                       .arg(ProgramName, name, m_server ? m_server->errorString() : QString())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        m_server.reset();
    }
}

// Running when nobody has the book.
SingleInstance::Outcome SingleInstance::askRunningProgram(const QString& name) const {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(AnswerTimeoutMs))
        return Outcome::Running;
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    socket.write(RaiseRequest);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return Outcome::NotAnswering;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= LongestRequest &&
           socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.readAll();
    return answer == RaisedAnswer ? Outcome::Raised : Outcome::NotAnswering;
}

bool SingleInstance::listen(const QString& name) {
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        // Nobody answered on it: left by a program that did not end normally.
        QLocalServer::removeServer(name);
        if (!m_server->listen(name))
            return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void SingleInstance::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // A peer that says nothing, or something else, is not kept.
    QTimer::singleShot(AnswerTimeoutMs, socket, [socket] { socket->abort(); });
    const auto read = [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > LongestRequest)
                socket->abort();
            return;
        }
        if (socket->readLine(LongestRequest + 1) != RaiseRequest) {
            socket->abort();
            return;
        }
        emit raiseRequested();
        socket->write(RaisedAnswer);
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, socket, read);
    read(); // what came with the connection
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
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    bringToFront(window);
    if (QWidget* box = QApplication::activeModalWidget())
        bringToFront(box);
}
