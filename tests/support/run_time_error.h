#pragma once
#include "pages/core/runtime_error.h"

#include <QString>
#include <functional>

// The message of the run-time error f raises, or "" when it raises none.
inline QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const gp::RuntimeError& e) {
        return e.message();
    }
    return {};
}
