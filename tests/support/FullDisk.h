// A disk that is full for this process: while a FullDisk lives, no file can grow beyond its size, and a write
// that would go further is cut short, as the kernel does when a disk fills.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace veska {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{.rlim_cur = bytes, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before{};
};

}  // namespace veska
