#pragma once

#include <chrono>
#include <string>

// Running totals of the work that can hold a frame up. Whoever wants to know where the time between two moments went
// reads them at both and subtracts.
struct Costs {
    int picturesAwaited = 0; // Drawn before the workers had decoded them, so that the frame waited.
    std::string lastAwaited; // The file of the last of them.
    double awaitingMs = 0;
    double uploadingMs = 0;
    double textMs = 0; // Laying out and painting text.
};

Costs& costs();

// Adds the time from its making to its end to one of the totals.
class CostTimer {
public:
    explicit CostTimer(double& total) : m_total(total) {}
    CostTimer(const CostTimer&) = delete;
    CostTimer& operator=(const CostTimer&) = delete;
    ~CostTimer() { m_total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count(); }

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
