// A socket notifier on the self-pipe of the termination signals.
#include "platform/qt/qt_termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include "platform/termination_signals.h"

namespace {
bool requested = false;
}

void Watch_termination_signals(int read_end)
{
    if (read_end < 0)
        return;
    auto* notifier = new QSocketNotifier(read_end, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [read_end] {
        // Every event loop ends, the main one and any a modal window runs; main() then unloads the main
        // window, which unloads the others and ends the program.
        if (Take_termination_signals(read_end)) {
            requested = true;
            QCoreApplication::exit(0);
        }
    });
}

bool Termination_requested()
{
    return requested;
}
