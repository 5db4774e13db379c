#include "scoped.h"

#include "print_queue.h"

#include <cstdio>
#include <stdexcept>

namespace support {

ScopedQueueState::ScopedQueueState(e2e::PrintQueue& queue, const QString& command, const QString& queueName)
    : queue_(queue), name_(queueName) {
    if (command == QLatin1String("cupsdisable")) undo_ = QStringLiteral("cupsenable");
    else if (command == QLatin1String("cupsreject")) undo_ = QStringLiteral("cupsaccept");
    else throw std::invalid_argument("not a queue state command: " + command.toStdString());
    queue_.Admin(command, name_);
}

ScopedQueueState::~ScopedQueueState() {
    try {
        queue_.Admin(undo_, name_);
    } catch (const std::exception& e) {
        // A destructor must not throw; the next test on this queue fails
        // with its own message instead.
        std::fprintf(stderr, "could not restore queue %s: %s\n", qPrintable(name_), e.what());
    }
}

} // namespace support
