#include "app/LocalSocket.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {
// A name without a folder lies in the temporary folder.
QString socketPath(const QString& name) {
    return QFileInfo(name).isAbsolute() ? name : QDir::temp().filePath(name);
}

// The socket address of a path; nothing when the path is too long for one.
std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// Waits until `fd` is ready for `events` or the deadline has passed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd one{fd, events, 0};
        const int ready = ::poll(&one, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};
} // namespace

std::optional<QByteArray> askLocalSocket(const QString& name, const QByteArray& request,
                                         int timeoutMs, int longest) {
    const std::optional<sockaddr_un> address = addressOf(socketPath(name));
    if (!address)
        return std::nullopt;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
        0) {
        // A listener whose queue is full takes the connection once it has room.
        if (errno != EAGAIN && errno != EINPROGRESS)
            return std::nullopt;
        int failure = 0;
        socklen_t size = sizeof failure;
        if (!waitFor(socket.get(), POLLOUT, deadline) ||
            ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure)
            return std::nullopt;
    }
    QByteArray answer;
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(socket.get(), request.constData() + sent,
                                 size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno == EAGAIN && waitFor(socket.get(), POLLOUT, deadline))
            continue;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return answer; // connected, but the request could not be given
    }
    char buffer[256];
    while (!answer.contains('\n') && answer.size() <= longest &&
           waitFor(socket.get(), POLLIN, deadline)) {
        const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (n > 0)
            answer.append(buffer, n);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    return answer;
}

// --- the listening side ---

LocalListener::LocalListener(QObject* parent) : QObject(parent) {}

LocalListener::~LocalListener() {
    if (m_fd < 0)
        return;
    delete m_acceptable;
    ::close(m_fd);
    ::unlink(QFile::encodeName(m_path).constData());
}

bool LocalListener::listen(const QString& name) {
    const QString path = socketPath(name);
    const auto fail = [this](const char* what) {
        m_error = QString::fromLocal8Bit(what) + QStringLiteral(": ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        errno = ENAMETOOLONG;
        return fail("bind");
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return fail("socket");
    // The socket file is made with the socket's own access rights (less what the process's
    // mask takes away): this user's alone from the start.
    ::fchmod(socket.get(), S_IRUSR | S_IWUSR);
    const auto bound = [&] {
        return ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address),
                      sizeof *address) == 0;
    };
    // What is there already is replaced: nobody answered on it, so it was left by a program
    // that did not end normally.
    if (!bound() && !(errno == EADDRINUSE && ::unlink(address->sun_path) == 0 && bound()))
        return fail("bind");
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 16) != 0) {
        const int failure = errno;
        ::unlink(address->sun_path);
        errno = failure;
        return fail("listen");
    }
    m_fd = socket.release();
    m_path = path;
    m_acceptable = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_acceptable, &QSocketNotifier::activated, this, &LocalListener::acceptAll);
    return true;
}

void LocalListener::acceptAll() {
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: all taken
        }
        emit connected(new LocalConnection(fd, this));
    }
}

// --- one connection ---

LocalConnection::LocalConnection(int fd, QObject* parent)
    : QObject(parent), m_fd(fd), m_readable(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
    connect(m_readable, &QSocketNotifier::activated, this, &LocalConnection::readAvailable);
}

LocalConnection::~LocalConnection() {
    delete m_readable;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool LocalConnection::peerIsThisUser() const {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(m_fd, &user, &group) == 0 && user == ::getuid();
#endif
}

void LocalConnection::readAvailable() {
    char buffer[256];
    // Told after each piece: a listener that has heard enough closes, and no more is read.
    while (m_fd >= 0) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_received.append(buffer, n);
            emit receivedMore();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            return;
        } else {
            close(); // the other side closed, or the connection failed
        }
    }
}

void LocalConnection::answerAndClose(const QByteArray& answer) {
    // A few bytes on a new connection: the socket's buffer takes them at once.
    ::send(m_fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
    close();
}

void LocalConnection::close() {
    if (m_fd < 0)
        return;
    m_readable->setEnabled(false);
    ::close(m_fd);
    m_fd = -1;
    deleteLater();
}
