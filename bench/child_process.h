#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

/// The game program, or another, run as a child process for a benchmark that measures it from
/// outside: the CPU time and the peak memory the kernel counts for it, threads and all.
class ChildProcess {
public:
    /// Starts `program` with `arguments`; `environment` entries ("NAME=value") are added to this
    /// process's own. Of this process's open files the child keeps only `keepFd` (if not -1).
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {}, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const;
    pid_t pid() const { return pid_; }
    /// User and system seconds so far; negative once it is gone.
    double CpuSeconds() const;
    /// The most memory it has held so far (VmHWM), in MB; negative once it is gone.
    double PeakMegabytes() const;
    /// Waits for the end; the exit status (-1 for a signal) and, from the kernel's accounting of
    /// the whole run, its peak memory in MB and CPU seconds.
    int Wait(double* peakMegabytes = nullptr, double* cpuSeconds = nullptr);
    /// Asks it to end (SIGTERM) and waits.
    void Stop();

    /// Seconds on a steady clock, for spans measured beside the child.
    static double Now();

private:
    pid_t pid_ = -1;
};

/// A virtual X display for a window under test, on a display number the server picks itself.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    /// ":N", or empty when Xvfb could not start.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};
