#pragma once
// The little of a local stream socket (a socket file) that one running program per book needs:
// ask what listens at a path one line, listen at a path, and take one request per connection.
// It is the system's own socket interface, so that the program loads no network library.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;

// A socket's name is a path; a name without a folder lies in the temporary folder.

// Connects to `name`, sends `request` and returns what comes back up to and including the
// first line break, or what came before the other side closed or `timeoutMs` had passed (at most
// `longest` bytes and a line break); nothing when nobody listens at `name`.
std::optional<QByteArray> askLocalSocket(const QString& name, const QByteArray& request,
                                         int timeoutMs, int longest);

// One connection taken by a LocalListener. It deletes itself once closed, by either side.
class LocalConnection : public QObject {
    Q_OBJECT
public:
    ~LocalConnection() override;

    // Whether the other end is a process of this user.
    bool peerIsThisUser() const;
    // What has come so far; told by receivedMore.
    const QByteArray& received() const { return m_received; }
    // Sends what the socket takes at once (a short answer), then closes.
    void answerAndClose(const QByteArray& answer);
    void close();

signals:
    void receivedMore();

private:
    friend class LocalListener;
    LocalConnection(int fd, QObject* parent);
    void readAvailable();

    int m_fd;
    QSocketNotifier* m_readable;
    QByteArray m_received;
};

class LocalListener : public QObject {
    Q_OBJECT
public:
    explicit LocalListener(QObject* parent = nullptr);
    // Stops listening and removes the socket file.
    ~LocalListener() override;

    // Listens at `name`, open to this user alone, replacing whatever was there (a socket left
    // by a program that ended without removing it).
    bool listen(const QString& name);
    QString errorString() const { return m_error; }

signals:
    // A new connection, owned by this listener until it closes.
    void connected(LocalConnection* connection);

private:
    void acceptAll();

    int m_fd = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_acceptable = nullptr;
};
