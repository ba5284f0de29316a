// Makes a known sequence of file calls in the folder given as its argument,
// for the tests of the write-fault shim, and prints each call's result:
//   1 write (grows)   2 pwrite (in place)   3 writev (grows)   4 ftruncate (grows)
//   5 fsync   6 rename a -> b   7 link b -> c   8 unlink b   9 remove c
// Its console output and a pipe write in between are no changing calls.
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Report(const char* call, long result) {
  std::printf("%s %ld%s\n", call, result, result < 0 && errno == ENOSPC ? " ENOSPC" : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string a = std::string(argv[1]) + "/a";
  const std::string b = std::string(argv[1]) + "/b";
  const std::string c = std::string(argv[1]) + "/c";
  const int fd = ::open(a.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return 1;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return 1;

  Report("write", ::write(fd, "abc", 3));
  Report("pwrite", ::pwrite(fd, "x", 1, 0));
  Report("pipe", ::write(pipeEnds[1], "p", 1));
  char first[] = "de";
  char second[] = "f";
  const iovec pieces[] = {{first, 2}, {second, 1}};
  Report("writev", ::writev(fd, pieces, 2));
  Report("ftruncate", ::ftruncate(fd, 100));
  Report("fsync", ::fsync(fd));
  ::close(fd);
  Report("rename", ::rename(a.c_str(), b.c_str()));
  Report("link", ::link(b.c_str(), c.c_str()));
  Report("unlink", ::unlink(b.c_str()));
  Report("remove", std::remove(c.c_str()));
  return 0;
}
