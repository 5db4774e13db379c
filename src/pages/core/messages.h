#pragma once
// The context the program's messages are translated in.
#include <QCoreApplication>

namespace gp {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

} // namespace gp
