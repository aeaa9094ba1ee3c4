#include "standard-descriptors.hxx"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

bool reserve_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
      continue;
    // The lower descriptors are open by now, so this normally lands on fd.
    int null = open("/dev/null", O_RDONLY);
    if (null < 0)
      return false;
    if (null != fd) {
      bool moved = dup2(null, fd) == fd;
      close(null);
      if (!moved)
        return false;
    }
  }
  return true;
}
