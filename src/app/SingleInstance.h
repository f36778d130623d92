#pragma once
// One running program per book. Notes are written by the program that has the book open and
// the settings (bookmarks among them) are written when it ends, so a second program on the same
// book would overwrite the first one's work. A second start on a book that is open already asks
// the running program to bring its window to the front and ends; a start on another book runs
// as its own program.
//
// The running program listens on a local socket named after the user and the book's canonical
// path, in the user's private runtime folder and open to the user alone. The one message it
// takes is "raise": nothing that comes through the socket names a file or a command.
#include <QObject>
#include <QString>
#include <memory>

class LocalConnection;
class LocalListener;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Running,     // this program has the book; it answers later starts
        Unguarded,   // no book to guard, or the socket could not be made: this program runs
        Raised,      // a running program has the book and brought its window to the front
        NotAnswering // a running program has the book but did not answer
    };

    // Claims `bookPath` (as given or found; empty when there is none) for this program, or
    // asks the program that has it to come to the front.
    explicit SingleInstance(const QString& bookPath);
    ~SingleInstance() override;

    Outcome outcome() const { return m_outcome; }
    // What a start that ends here says (empty when this program runs).
    QString message() const;
    // Raised or NotAnswering: this start ends without a window.
    bool endsThisStart() const;
    // Says why on standard output (Raised) or standard error, and gives the exit code.
    int endThisStart() const;

    // From now on a later start on the book brings `window` (or the box it waits on) forward.
    // `openedBook` is the book the window has open: on a reader's first run it is made only
    // during start-up (a copy of the sample book), and is claimed here.
    void raiseOnRequest(QWidget* window, const QString& openedBook);

    // The socket's name for a book (a canonical path) and the user's home folder.
    static QString serverName(const QString& canonicalBookPath, const QString& userHome);
    // The request and the answer on the socket.
    static const QByteArray RaiseRequest;
    static const QByteArray RaisedAnswer;

signals:
    void raiseRequested();

private:
    void claim(const QString& name);
    Outcome askRunningProgram(const QString& name) const;
    bool listen(const QString& name);
    void serve(LocalConnection* connection);

    QString m_bookPath; // canonical
    Outcome m_outcome = Outcome::Unguarded;
    std::unique_ptr<LocalListener> m_server;
};

// Brings a window of this program to the front from a request of another process: out of the
// minimized state, raised and activated; a modal box it waits on comes to the front with it.
void bringProgramWindowToFront(QWidget* window);
