#include "support/service_proxy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace e2e {

namespace {

sockaddr_un addressOf(const QString& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    if (size_t(p.size()) >= sizeof a.sun_path) throw std::runtime_error("socket path too long");
    std::memcpy(a.sun_path, p.constData(), size_t(p.size()));
    return a;
}

bool writeAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= size_t(w);
    }
    return true;
}

// The requests on one connection, read as they pass: where the one under
// way ends, and whether it is a Print-Job.
class RequestReader {
public:
    // Takes bytes from the program; true when they end a whole Print-Job.
    bool take(const char* data, size_t n) {
        bool jobEnded = false;
        pending_.append(data, qsizetype(n));
        for (;;) {
            const qsizetype headEnd = pending_.indexOf("\r\n\r\n");
            if (headEnd < 0) return jobEnded;
            const qsizetype bodyAt = headEnd + 4;
            qsizetype length = 0;
            for (const QByteArray& line : pending_.left(headEnd).split('\n'))
                if (line.trimmed().toLower().startsWith("content-length:"))
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            if (pending_.size() < bodyAt + length) return jobEnded;
            // The operation is the second pair of bytes of an IPP message.
            const bool job = length >= 4 && pending_[bodyAt + 2] == 0 && pending_[bodyAt + 3] == 2;
            jobEnded = jobEnded || job;
            pending_.remove(0, bodyAt + length);
        }
    }

private:
    QByteArray pending_;
};

} // namespace

ServiceProxy::ServiceProxy(const QString& schedulerSocket, Reply reply) : scheduler_(schedulerSocket), reply_(reply) {
    char tmpl[] = "/tmp/gp-proxy-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    dir_ = QString::fromLocal8Bit(tmpl);
    path_ = dir_ + QStringLiteral("/cups.sock");
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(path_);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 16) != 0 || ::pipe(wake_) != 0)
        throw std::runtime_error("the proxy cannot listen");
    server_ = std::thread([this] { serve(); });
}

ServiceProxy::~ServiceProxy() {
    stopping_ = true;
    (void)!::write(wake_[1], "x", 1);
    server_.join();
    for (std::thread& t : relays_) t.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
    QDir(dir_).removeRecursively();
}

void ServiceProxy::serve() {
    while (!stopping_) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) relays_.emplace_back([this, client] { relay(client); });
    }
}

void ServiceProxy::relay(int client) {
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(scheduler_);
    if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        ::close(client);
        if (server >= 0) ::close(server);
        return;
    }
    RequestReader requests;
    bool jobSent = false;  // a whole Print-Job went on: its reply is not passed back
    char buf[64 * 1024];
    // Until the proxy goes: the scheduler keeps a connection open after
    // its reply, and what it says after a job is read and dropped.
    for (;;) {
        pollfd fds[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 3, 200) < 0 && errno != EINTR) break;
        if (fds[2].revents) break;
        if (client >= 0 && fds[0].revents) {
            const ssize_t n = ::read(client, buf, sizeof buf);
            if (n <= 0) break;
            const bool ended = requests.take(buf, size_t(n));
            if (!writeAll(server, buf, size_t(n))) break;
            if (ended) {
                jobSent = true;
                ++jobs_;
                if (reply_ == Reply::Swallowed) {
                    // Cut off before the scheduler can answer.
                    ::shutdown(client, SHUT_RDWR);
                    ::close(client);
                    client = -1;
                }
            }
        }
        if (fds[1].revents) {
            const ssize_t n = ::read(server, buf, sizeof buf);
            if (n <= 0) break;
            if (!jobSent) {
                if (!writeAll(client, buf, size_t(n))) break;
            } else if (client >= 0) {
                // The scheduler has taken the job and answers: the program
                // gets something else.
                static const char junk[] = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 9\r\n"
                                           "\r\n\x02\x00garbage";
                writeAll(client, junk, sizeof junk - 1);
                ::shutdown(client, SHUT_RDWR);
                ::close(client);
                client = -1;
            }
        }
    }
    if (client >= 0) ::close(client);
    ::close(server);
}

} // namespace e2e
