#pragma once
// A go-between for the program and the private print scheduler, on a socket
// of its own, that passes every request and reply through but the replies
// to print jobs: the whole Print-Job request goes on to the scheduler, and
// the program then gets no reply (its connection is cut off) or bytes that
// are no reply.
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace e2e {

class ServiceProxy {
public:
    enum class Reply { Swallowed, Garbled };
    ServiceProxy(const QString& schedulerSocket, Reply reply);
    ~ServiceProxy();
    ServiceProxy(const ServiceProxy&) = delete;
    ServiceProxy& operator=(const ServiceProxy&) = delete;

    // Where the program is to find the print service.
    QString socket() const { return path_; }
    // How many whole Print-Job requests went on to the scheduler.
    int jobsPassed() const { return jobs_; }

private:
    void serve();
    void relay(int client);
    QString scheduler_, path_, dir_;
    Reply reply_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> jobs_{0};
    std::atomic<bool> stopping_{false};
    std::thread server_;
    std::vector<std::thread> relays_;
};

} // namespace e2e
