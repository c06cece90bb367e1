/*
 * Installs a handler for SIGINT and SIGTERM that only records the signal's number in StopSignal,
 * and puts the earlier actions back when the object ends.
 */
#include "cli/random/uStopOnSignals.h"

namespace halvane {

volatile std::sig_atomic_t StopSignal = 0;

namespace {

extern "C" void AskToStop(int signal) { StopSignal = signal; }

} // namespace

TStopOnSignals::TStopOnSignals() {
    StopSignal = 0;
    struct sigaction ask {};
    ask.sa_handler = AskToStop;
    sigemptyset(&ask.sa_mask);
    // Interrupted calls go on: the file in hand is finished.
    ask.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        ::sigaction(Signals[i], nullptr, &previous_[i]);
        // A signal already ignored is left ignored; its saved action is restored unchanged later.
        if (previous_[i].sa_handler != SIG_IGN) ::sigaction(Signals[i], &ask, nullptr);
    }
}

TStopOnSignals::~TStopOnSignals() {
    for (std::size_t i = 0; i < Signals.size(); ++i) ::sigaction(Signals[i], &previous_[i], nullptr);
}

} // namespace halvane
