#pragma once
// Stopping a random run cleanly on SIGINT or SIGTERM.

#include <array>
#include <csignal>
#include <cstdint>

#include <signal.h>

namespace halvane {

// The number of the signal (SIGINT or SIGTERM) that asked the run to stop, or 0.
extern volatile std::sig_atomic_t StopSignal;

// While it lives, SIGINT and SIGTERM ask the run to stop after the character
// in hand instead of ending the program in the middle of a file, which would
// leave a temporary file that no later save of a new name removes, and a
// file whose line was never printed. A signal the program was started
// ignoring (as nohup does) stays ignored.
class TStopOnSignals {
public:
    TStopOnSignals();
    TStopOnSignals(const TStopOnSignals&) = delete;
    TStopOnSignals& operator=(const TStopOnSignals&) = delete;
    ~TStopOnSignals();

private:
    static constexpr std::array<int, 2> Signals = {SIGINT, SIGTERM};
    std::array<struct sigaction, Signals.size()> previous_{};
};

// A signal stopped the run; not a std::exception, so no handler of failures
// takes it for one.
struct EStopped {
    int Signal;
    std::uint64_t Written;  // characters written, each with its line
};

} // namespace halvane
